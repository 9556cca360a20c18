/*
 * Restores the stored vertical-sync choice at the start and sends later changes of the toggle
 * through Apply, which stores and applies them.
 */
#include "presentation/settings/VSyncSetting.h"

#include "platform/content/PlayerSettings.h"
#include "platform/engine/Application.h"
#include "platform/ui/Selectable.h"

namespace fr {

FR_REGISTER_COMPONENT(VSyncSetting);

void VSyncSetting::Fields(FieldVisitor& v) { Field(v, "toggle", toggle); }

void VSyncSetting::Start() {
  const bool on = PlayerSettings::GetInt("VSync", 1) != 0;
  if (toggle) {
    toggle->SetIsOnWithoutNotify(on);
    toggle->onValueChanged.AddListener([self = Ref<VSyncSetting>(this)](bool isOn) {
      if (self) self->Apply(isOn);
    });
  }
  // Called even without a toggle, and directly, so that starting up does not write the setting.
  Screen::SetVSync(on);
}

void VSyncSetting::Apply(bool on) {
  PlayerSettings::SetInt("VSync", on ? 1 : 0);
  Screen::SetVSync(on);
}

}  // namespace fr
