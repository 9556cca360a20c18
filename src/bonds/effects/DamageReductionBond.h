#pragma once
// What the guard bonds share: a flat reduction of every hit their plants take, added to whatever else
// reduces it, and taken back when the level drops.
#include <string>
#include <utility>

#include "bonds/effects/BondEffect.h"

namespace fr {

class DamageReductionBond : public BondEffect {
 public:
  int lastReduction = 0;

  void Fields(FieldVisitor& v) override;
  void ApplyEffect(GameObject* plant) override;

 protected:
  explicit DamageReductionBond(std::string code) : BondEffect(std::move(code)) {}
  bool Undo(GameObject* plant) override;
};

}  // namespace fr
