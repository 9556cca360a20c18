#pragma once
// The tooltip panel's explanation of a control: its title and text show while the pointer rests on the
// control, and go when the pointer leaves or the control goes away under it (a button that closes its
// own panel).
#include <string>

#include "platform/ui/EventSystem.h"

namespace fr {

class HoverTooltip final : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
  FR_COMPONENT(HoverTooltip)
 public:
  std::string title;
  std::string text;

  void Fields(FieldVisitor& v) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnDisable() override;

 private:
  void Hide();
  bool shown_ = false;
};

}  // namespace fr
