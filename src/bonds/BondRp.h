#pragma once
// The bark bond ("韧皮"): it has an effect entry but changes no statistic.
#include "bonds/BondEffect.h"

namespace fr {

class BondRp final : public BondEffect {
  FR_COMPONENT(BondRp)
 public:
  BondRp() : BondEffect("韧皮") {}

  void ApplyEffect(GameObject* plant) override;

 protected:
  bool Undo(GameObject* plant) override;
};

}  // namespace fr
