#pragma once
// The shooter bond ("射手"): shots gain damage with the distance they fly.
#include "bonds/effects/BondEffect.h"
#include "bonds/effects/SavedValue.h"

namespace fr {

class BondSs final : public BondEffect {
  FR_COMPONENT(BondSs)
 public:
  BondSs() : BondEffect("射手") {}

  void ApplyEffect(GameObject* plant) override;

 protected:
  bool Undo(GameObject* plant) override;

 private:
  SavedValue<float> damageIncreasePerUnit_;
};

}  // namespace fr
