#pragma once
// Hides every listed object that is shown.
#include <vector>

#include "platform/core/Behaviour.h"

namespace fr {

class Jinyong final : public Behaviour {
  FR_COMPONENT(Jinyong)
 public:
  std::vector<Ref<GameObject>> prefabInstances;

  void Jy();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
