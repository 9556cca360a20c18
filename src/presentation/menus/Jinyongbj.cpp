/*
 * Enables an image when a toggle goes off and disables it when the toggle goes on, fed by a
 * listener or by the bound method.
 */
#include "presentation/menus/Jinyongbj.h"

namespace fr {

FR_REGISTER_COMPONENT(Jinyongbj);

void Jinyongbj::Fields(FieldVisitor& v) {
  Field(v, "toggle", toggle);
  Field(v, "backgroundImage", backgroundImage);
}

void Jinyongbj::Methods(MethodBinder& m) { m.Method("ToggleValueChanged", &Jinyongbj::ToggleValueChangedOf); }

void Jinyongbj::Start() {
  if (!toggle || !backgroundImage) return;
  // The Ref is tested on each change because the toggle can outlast this behaviour.
  toggle->onValueChanged.AddListener([self = Ref<Jinyongbj>(this)](bool) {
    if (self) self->ToggleValueChanged(self->toggle.get());
  });
}

void Jinyongbj::ToggleValueChanged(Toggle* change) {
  if (change && backgroundImage) backgroundImage->SetEnabled(!change->isOn());
}

// A given object without a Toggle yields null, which ToggleValueChanged ignores.
void Jinyongbj::ToggleValueChangedOf(GameObject* toggleObject) {
  ToggleValueChanged(toggleObject ? toggleObject->GetComponent<Toggle>() : toggle.get());
}

}  // namespace fr
