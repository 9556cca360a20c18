#pragma once
// Draws backgroundImage only while `toggle` is off, from the toggle's first change on.
#include "platform/ui/Selectable.h"

namespace fr {

class BackgroundWhileToggleOff final : public Behaviour {
  FR_COMPONENT_NAMED(BackgroundWhileToggleOff, "Jinyongbj")
 public:
  Ref<Toggle> toggle;
  Ref<Image> backgroundImage;

  void ToggleValueChanged(Toggle* change);

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;

 private:
  // For a binding in content, which names the toggle's object; without one, this behaviour's toggle.
  void ToggleValueChangedOf(GameObject* toggleObject);
};

}  // namespace fr
