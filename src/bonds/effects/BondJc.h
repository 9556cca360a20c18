#pragma once
// The spike bond ("尖刺"): shots may pass through zombies; the ground thorn also gains attack.
#include "bonds/effects/BondEffect.h"
#include "bonds/effects/SavedValue.h"

namespace fr {

class BondJc final : public BondEffect {
  FR_COMPONENT(BondJc)
 public:
  BondJc() : BondEffect("尖刺") {}
  int lastAttackPowerIncrease = 0;

  void Fields(FieldVisitor& v) override;
  void ApplyEffect(GameObject* plant) override;

 protected:
  bool Undo(GameObject* plant) override;

 private:
  SavedValue<bool> canPenetrate_;
  SavedValue<float> penetrationProbability_;
};

}  // namespace fr
