/*
 * Runs content's enter and exit calls, with hovered_ pairing them: an exit runs only after an
 * enter, whether the pointer leaves or the component is disabled first.
 */
#include "platform/ui/HoverEvents.h"

namespace fr {

FR_REGISTER_COMPONENT(HoverEvents);

void HoverEvents::Fields(FieldVisitor& v) {
  Field(v, "onPointerEnter", onPointerEnter.calls);
  Field(v, "onPointerExit", onPointerExit.calls);
}

std::string HoverEvents::CheckContent(const ProjectSettings&) const {
  if (std::string problem = onPointerEnter.Check(); !problem.empty()) return problem;
  return onPointerExit.Check();
}

void HoverEvents::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  onPointerEnter.Invoke();
}

void HoverEvents::OnPointerExit(PointerEventData&) { Leave(); }

void HoverEvents::OnDisable() { Leave(); }

void HoverEvents::Leave() {
  if (!hovered_) return;
  // Cleared first, so calls that disable this component do not run the exit a second time.
  hovered_ = false;
  onPointerExit.Invoke();
}

}  // namespace fr
