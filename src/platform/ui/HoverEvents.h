#pragma once
// Content's calls for the pointer coming onto its control and leaving it. A control that stops taking
// part while the pointer rests on it (switched off, deactivated, destroyed) gets no exit from the event
// system, so its own leaving counts as the pointer's.
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIEvent.h"

namespace fr {

class HoverEvents final : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
  FR_COMPONENT(HoverEvents)
 public:
  UIEvent<> onPointerEnter;
  UIEvent<> onPointerExit;

  bool hovered() const { return hovered_; }

  void Fields(FieldVisitor& v) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnDisable() override;

 private:
  void Leave();
  bool hovered_ = false;
};

}  // namespace fr
