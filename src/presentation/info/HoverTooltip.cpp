/*
 * Shows a control's text on the shared UIManager panel while the pointer is over it, and takes it
 * down on exit or disable.
 */
#include "presentation/info/HoverTooltip.h"

#include "presentation/info/UIManager.h"

namespace fr {

FR_REGISTER_COMPONENT(HoverTooltip);

void HoverTooltip::Fields(FieldVisitor& v) {
  Field(v, "title", title);
  Field(v, "text", text);
}

void HoverTooltip::OnPointerEnter(PointerEventData&) {
  UIManager* tooltips = UIManager::Instance();
  if (!tooltips) return;
  tooltips->ShowText(title, text);
  shown_ = true;
}

void HoverTooltip::OnPointerExit(PointerEventData&) { Hide(); }

void HoverTooltip::OnDisable() { Hide(); }

void HoverTooltip::Hide() {
  // The panel is shared: a control that is disabled without having shown anything must not close
  // another one's tooltip.
  if (!shown_) return;
  shown_ = false;
  if (UIManager* tooltips = UIManager::Instance()) tooltips->HideTooltip();
}

}  // namespace fr
