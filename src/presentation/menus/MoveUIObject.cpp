/*
 * Pages a strip by shifting its anchored position and counting the steps in backwardCount.
 * Position and count must change together, because each shift is relative and the position is not
 * recomputed from the page. The buttons and OnPaged follow after each step.
 */
#include "presentation/menus/MoveUIObject.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace fr {

FR_REGISTER_COMPONENT(MoveUIObject);

void MoveUIObject::Fields(FieldVisitor& v) {
  Field(v, "targetUIObject", targetUIObject);
  Field(v, "moveDistance", moveDistance);
  Field(v, "forwardButton", forwardButton);
  Field(v, "backButton", backButton);
  Field(v, "backwardCount", backwardCount);
  Field(v, "maxBackward", maxBackward);
}

// An empty result means no complaint. The unset mark is -1, so a -1 written in content also reads
// as missing; 0 passes and means a single page.
std::string MoveUIObject::CheckContent(const ProjectSettings&) const {
  if (maxBackward == kUnset) return "maxBackward: missing (the pages after the first)";
  if (maxBackward < 0) return "maxBackward: " + std::to_string(maxBackward) + " is below 0 (the pages after the first)";
  return {};
}

void MoveUIObject::Methods(MethodBinder& m) {
  m.Method("MoveForward", &MoveUIObject::MoveForward);
  m.Method("MoveBackward", &MoveUIObject::MoveBackward);
}

void MoveUIObject::Start() {
  if (forwardButton) {
    forwardButton->onClick.AddListener([self = Ref<MoveUIObject>(this)] {
      if (self) self->MoveForward();
    });
    forwardButton->SetInteractable(false);
  }
  if (backButton) {
    backButton->onClick.AddListener([self = Ref<MoveUIObject>(this)] {
      if (self) self->MoveBackward();
    });
    // With maxBackward 0 there is no second page, so the button starts greyed.
    backButton->SetInteractable(backwardCount < maxBackward);
  }
}

// With moveDistance 800 and maxBackward 2, two calls take x from 0 to -800 to -1600 and grey the
// back button; a third returns at the guard. The guard is needed besides the greying, as a call
// can come from elsewhere than the button.
void MoveUIObject::MoveBackward() {
  if (!targetUIObject || backwardCount >= maxBackward) return;
  targetUIObject->SetAnchoredPosition(targetUIObject->anchoredPosition() - Vector2{moveDistance, 0.0f});
  ++backwardCount;
  if (forwardButton) forwardButton->SetInteractable(true);
  if (backButton && backwardCount >= maxBackward) backButton->SetInteractable(false);
  // Raised last, so listeners find position, count and buttons already settled.
  OnPaged.Raise(backwardCount);
}

void MoveUIObject::MoveForward() {
  if (!targetUIObject || backwardCount <= 0) return;
  targetUIObject->SetAnchoredPosition(targetUIObject->anchoredPosition() + Vector2{moveDistance, 0.0f});
  --backwardCount;
  if (backButton) backButton->SetInteractable(true);
  // Back on the first page there is nothing further to go back to.
  if (forwardButton && backwardCount == 0) forwardButton->SetInteractable(false);
  OnPaged.Raise(backwardCount);
}

}  // namespace fr
