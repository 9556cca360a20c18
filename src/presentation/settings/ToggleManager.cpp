/*
 * Logs each change of the toggle; the state itself stays in the toggle, where IsPrefabEnabled
 * reads it, so no copy can fall out of step.
 */
#include "presentation/settings/ToggleManager.h"

#include "platform/core/Log.h"

namespace fr {

FR_REGISTER_COMPONENT(ToggleManager);

void ToggleManager::Fields(FieldVisitor& v) { Field(v, "toggle", toggle); }

void ToggleManager::Start() {
  if (!toggle) return;
  toggle->onValueChanged.AddListener([self = Ref<ToggleManager>(this)](bool isOn) {
    if (self) self->OnToggleValueChanged(isOn);
  });
}

void ToggleManager::OnToggleValueChanged(bool isOn) { Log::Info("Toggle State Changed: {0}", isOn); }

}  // namespace fr
