#pragma once
// Hides every listed object that is shown.
#include <vector>

#include "platform/core/Behaviour.h"

namespace fr {

class HideListedObjects final : public Behaviour {
  FR_COMPONENT_NAMED(HideListedObjects, "Jinyong")
 public:
  std::vector<Ref<GameObject>> prefabInstances;

  void Jy();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
