#pragma once
// Replaces its object by a copy of a template, when an animation calls Spawn.
#include "platform/core/Behaviour.h"

namespace fr {

class Huijn final : public Behaviour {
  FR_COMPONENT(Huijn)
 public:
  Ref<GameObject> prefabToSpawn;

  void Spawn();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
