#pragma once
// A back button: shows again every listed object that is hidden.
#include <vector>

#include "platform/core/Behaviour.h"

namespace fr {

class BackButton final : public Behaviour {
  FR_COMPONENT_NAMED(BackButton, "Fanhui")
 public:
  std::vector<Ref<GameObject>> prefabInstances;

  void Fanhuil();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
