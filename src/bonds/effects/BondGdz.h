#pragma once
// The fighter bond ("格斗"): extra attack, and each attack heals the plant by a share of its attack power.
#include "bonds/effects/BondEffect.h"

namespace fr {

class BondGdz final : public BondEffect {
  FR_COMPONENT(BondGdz)
 public:
  BondGdz() : BondEffect("格斗") {}
  int lastAttackIncrease = 0;
  float lastLifeSteal = 0.0f;

  void Fields(FieldVisitor& v) override;
  void ApplyEffect(GameObject* plant) override;

 protected:
  bool Undo(GameObject* plant) override;
};

}  // namespace fr
