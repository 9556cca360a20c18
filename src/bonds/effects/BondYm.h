#pragma once
// The corn bond ("玉米"): the chance of the alternative projectile and, for the corn cannon, fewer
// attacks before its special one.
#include "bonds/effects/BondEffect.h"
#include "bonds/effects/SavedValue.h"

namespace fr {

class BondYm final : public BondEffect {
  FR_COMPONENT(BondYm)
 public:
  BondYm() : BondEffect("玉米") {}

  void ApplyEffect(GameObject* plant) override;

 protected:
  bool Undo(GameObject* plant) override;

 private:
  SavedValue<float> alternativeProjectileProbability_;
  SavedValue<int> attackThreshold_;
};

}  // namespace fr
