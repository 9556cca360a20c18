#pragma once
#include "platform/ui/Graphic.h"

namespace fr {

// The number object of a damage popup: writes the amount into its text.
class DamagePopup final : public Behaviour {
  FR_COMPONENT(DamagePopup)
 public:
  Ref<Text> textComponent;

  void Setup(int damageAmount);
  void Fields(FieldVisitor& v) override;
  void Awake() override;
};

}  // namespace fr
