#pragma once
// The king-mushroom bond ("菌王"): an attack-speed bonus.
#include "bonds/effects/BondEffect.h"
#include "bonds/effects/SavedValue.h"

namespace fr {

class BondJw final : public BondEffect {
  FR_COMPONENT(BondJw)
 public:
  BondJw() : BondEffect("菌王") {}

  void ApplyEffect(GameObject* plant) override;

 protected:
  bool Undo(GameObject* plant) override;

 private:
  SavedValue<float> addSpeed_;
};

}  // namespace fr
