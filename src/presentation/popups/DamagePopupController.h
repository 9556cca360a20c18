#pragma once
#include "platform/ui/Selectable.h"

namespace fr {

class DamagePopupManager;

// Binds the stored setting "IsDamagePopupEnabled" to a toggle and to the popup manager.
class DamagePopupController final : public Behaviour {
  FR_COMPONENT(DamagePopupController)
 public:
  Ref<Toggle> toggle;
  Ref<DamagePopupManager> damagePopupManager;

  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  void OnToggleValueChanged(bool isOn);
};

}  // namespace fr
