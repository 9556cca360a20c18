/*
 * Carries the stored choice for damage popups to the toggle and the popup manager at the start,
 * then passes later changes of the toggle to the manager and the settings.
 */
#include "presentation/popups/DamagePopupController.h"

#include "platform/content/PlayerSettings.h"
#include "platform/core/Log.h"
#include "shared/DamagePopupManager.h"

namespace fr {

FR_REGISTER_COMPONENT(DamagePopupController);

void DamagePopupController::Fields(FieldVisitor& v) {
  Field(v, "toggle", toggle);
  Field(v, "damagePopupManager", damagePopupManager);
}

void DamagePopupController::Start() {
  if (!toggle) {
    Log::Error("Toggle is not assigned.");
    return;
  }
  if (!damagePopupManager) {
    Log::Error("DamagePopupManager is not assigned.");
    return;
  }
  // With nothing stored the popups are on; a stored number other than 1 counts as off.
  const bool on = PlayerSettings::GetInt("IsDamagePopupEnabled", 1) == 1;
  toggle->SetIsOnWithoutNotify(on);
  damagePopupManager->enablePopups = on;
  // The toggle may outlive this controller, so the captured Ref is tested when the change arrives.
  toggle->onValueChanged.AddListener([self = Ref<DamagePopupController>(this)](bool isOn) {
    if (self) self->OnToggleValueChanged(isOn);
  });
}

void DamagePopupController::OnToggleValueChanged(bool isOn) {
  if (damagePopupManager) damagePopupManager->enablePopups = isOn;
  PlayerSettings::SetInt("IsDamagePopupEnabled", isOn ? 1 : 0);
}

}  // namespace fr
