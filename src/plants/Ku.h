#pragma once
// The timid mushroom's animation calls: Gxgs refreshes its distance-driven attack speed through its
// "Shexian" child, Kuz releases one projectile carrying the plant's damage (critical hits included).
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class Plantsx;

class Ku final : public Behaviour {
  FR_COMPONENT(Ku)
 public:
  Ref<GameObject> projectilePrefab;
  Ref<Plantsx> plantsxScript;

  void Gxgs();
  void Kuz();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
