#include "bonds/effects/DamageReductionBond.h"

#include "bonds/effects/LevelBand.h"
#include "plants/Plantsx.h"

namespace fr {

namespace {
constexpr LevelBand<int> kReduction[] = {{1, 0}, {2, 20}};
}  // namespace

void DamageReductionBond::Fields(FieldVisitor& v) {
  BondEffect::Fields(v);
  Field(v, "lastReduction", lastReduction);
}

// Levels 1 and below reduce nothing, which takes back the last amount: no separate undo step is needed.
void DamageReductionBond::ApplyEffect(GameObject* plant) {
  if (!plant) return;
  LogApplying(plant);
  if (auto* attributes = plant->GetComponent<Plantsx>()) Readd(attributes->damageReduction, lastReduction, ForLevel(kReduction, bondLevel));
}

bool DamageReductionBond::Undo(GameObject* plant) {
  auto* attributes = plant ? plant->GetComponent<Plantsx>() : nullptr;
  if (!attributes || lastReduction == 0) return false;
  Readd(attributes->damageReduction, lastReduction, 0);
  return true;
}

}  // namespace fr
