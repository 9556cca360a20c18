#pragma once
// Shows or hides listed objects: all of them at once, or one by its index.
#include <vector>

#include "platform/core/Behaviour.h"

namespace fr {

class ActivateUI final : public Behaviour {
  FR_COMPONENT(ActivateUI)
 public:
  std::vector<Ref<GameObject>> targetUIs;

  void ToggleAllUI();
  void ToggleSpecificUI(int index);

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
