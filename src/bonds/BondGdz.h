#pragma once
// The fighter bond ("格斗"): it has an effect entry but changes no statistic.
#include "bonds/BondEffect.h"

namespace fr {

class BondGdz final : public BondEffect {
  FR_COMPONENT(BondGdz)
 public:
  BondGdz() : BondEffect("格斗") {}

  void ApplyEffect(GameObject* plant) override;

 protected:
  bool Undo(GameObject* plant) override;
};

}  // namespace fr
