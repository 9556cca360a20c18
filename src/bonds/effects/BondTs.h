#pragma once
// The pitcher bond ("投手"): a chance of extra projectiles, and more of them per attack.
#include "bonds/effects/BondEffect.h"
#include "bonds/effects/SavedValue.h"

namespace fr {

class BondTs final : public BondEffect {
  FR_COMPONENT(BondTs)
 public:
  BondTs() : BondEffect("投手") {}

  void ApplyEffect(GameObject* plant) override;

 protected:
  bool Undo(GameObject* plant) override;

 private:
  SavedValue<bool> hasExtraProjectiles_;
  SavedValue<float> extraProjectileProbability_;
  SavedValue<int> projectilesPerAttack_;
};

}  // namespace fr
