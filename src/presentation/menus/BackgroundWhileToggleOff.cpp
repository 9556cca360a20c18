/*
 * Keeps an image's enabled state opposite to a toggle's. A change arrives through the listener
 * added in Start or through the method bound by name, and both end in ToggleValueChanged.
 */
#include "presentation/menus/BackgroundWhileToggleOff.h"

namespace fr {

FR_REGISTER_COMPONENT(BackgroundWhileToggleOff);

void BackgroundWhileToggleOff::Fields(FieldVisitor& v) {
  Field(v, "toggle", toggle);
  Field(v, "backgroundImage", backgroundImage);
}

void BackgroundWhileToggleOff::Methods(MethodBinder& m) { m.Method("ToggleValueChanged", &BackgroundWhileToggleOff::ToggleValueChangedOf); }

void BackgroundWhileToggleOff::Start() {
  if (!toggle || !backgroundImage) return;
  // The listener holds a Ref and tests it, since the toggle may outlive this behaviour.
  toggle->onValueChanged.AddListener([self = Ref<BackgroundWhileToggleOff>(this)](bool) {
    if (self) self->ToggleValueChanged(self->toggle.get());
  });
}

void BackgroundWhileToggleOff::ToggleValueChanged(Toggle* change) {
  if (change && backgroundImage) backgroundImage->SetEnabled(!change->isOn());
}

// Only a null object falls back to the own toggle; an object without a Toggle changes nothing.
void BackgroundWhileToggleOff::ToggleValueChangedOf(GameObject* toggleObject) {
  ToggleValueChanged(toggleObject ? toggleObject->GetComponent<Toggle>() : toggle.get());
}

}  // namespace fr
