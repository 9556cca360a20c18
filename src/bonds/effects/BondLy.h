#pragma once
// The green-leaf bond ("绿叶"): an attack-speed bonus.
#include "bonds/effects/BondEffect.h"
#include "bonds/effects/SavedValue.h"

namespace fr {

class BondLy final : public BondEffect {
  FR_COMPONENT(BondLy)
 public:
  BondLy() : BondEffect("绿叶") {}

  void ApplyEffect(GameObject* plant) override;

 protected:
  bool Undo(GameObject* plant) override;

 private:
  SavedValue<float> addSpeed_;
};

}  // namespace fr
