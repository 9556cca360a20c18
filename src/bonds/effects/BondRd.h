#pragma once
// The meat-shield bond ("肉盾"): extra health, keeping the share of health the plant has left.
#include "bonds/effects/BondEffect.h"

namespace fr {

class Plantsx;

class BondRd final : public BondEffect {
  FR_COMPONENT(BondRd)
 public:
  BondRd() : BondEffect("肉盾") {}
  int lasthealthIncrease = 0;

  void Fields(FieldVisitor& v) override;
  void ApplyEffect(GameObject* plant) override;

 protected:
  bool Undo(GameObject* plant) override;

 private:
  void SetHealth(Plantsx& attributes, int amount);
};

}  // namespace fr
