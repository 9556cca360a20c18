#pragma once
// The frost bond ("冰霜"): from level 2 the plant may fire its alternative projectile.
#include "bonds/effects/BondEffect.h"
#include "bonds/effects/SavedValue.h"

namespace fr {

class BondBs final : public BondEffect {
  FR_COMPONENT(BondBs)
 public:
  BondBs() : BondEffect("冰霜") {}

  void ApplyEffect(GameObject* plant) override;

 protected:
  bool Undo(GameObject* plant) override;

 private:
  SavedValue<bool> hasAlternativeProjectile_;
};

}  // namespace fr
