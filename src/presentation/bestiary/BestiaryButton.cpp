/*
 * Connects a grid button to the bestiary: Start finds the manager and subscribes to the click, and
 * OnClick passes on the entry's id and picture.
 */
#include "presentation/bestiary/BestiaryButton.h"

#include "platform/core/World.h"
#include "platform/ui/Selectable.h"
#include "presentation/bestiary/BestiaryManager.h"

namespace fr {

FR_REGISTER_COMPONENT(BestiaryButton);

void BestiaryButton::Fields(FieldVisitor& v) {
  Field(v, "entryId", entryId);
  Field(v, "icon", icon);
}

void BestiaryButton::Methods(MethodBinder& m) { m.Method("OnClick", &BestiaryButton::OnClick); }

void BestiaryButton::Start() {
  bestiaryManager.Reset(FindObjectOfType<BestiaryManager>());
  if (auto* button = GetComponent<Button>()) {
    // Captures a Ref rather than a bare this, because the listener is not removed and the button
    // may outlive this component.
    button->onClick.AddListener([self = Ref<BestiaryButton>(this)] {
      if (self) self->OnClick();
    });
  }
}

void BestiaryButton::OnClick() {
  if (bestiaryManager) bestiaryManager->ShowEntry(entryId, icon);
}

}  // namespace fr
