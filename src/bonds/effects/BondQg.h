#pragma once
// The group-attack bond ("群攻"): extra attack.
#include "bonds/effects/BondEffect.h"

namespace fr {

class BondQg final : public BondEffect {
  FR_COMPONENT(BondQg)
 public:
  BondQg() : BondEffect("群攻") {}
  int lastIncrease = 0;

  void Fields(FieldVisitor& v) override;
  void ApplyEffect(GameObject* plant) override;

 protected:
  bool Undo(GameObject* plant) override;
};

}  // namespace fr
