#include "bonds/effects/BondQg.h"

#include "bonds/effects/LevelBand.h"
#include "plants/Plantsx.h"

namespace fr {

FR_REGISTER_COMPONENT(BondQg);

namespace {
constexpr LevelBand<int> kAttack[] = {{1, 0}, {2, 20}, {4, 60}, {6, 120}};
}  // namespace

void BondQg::Fields(FieldVisitor& v) {
  BondEffect::Fields(v);
  Field(v, "lastIncrease", lastIncrease);
}

// Levels 1 and below add nothing, which takes back the last amount: no separate undo step is needed.
void BondQg::ApplyEffect(GameObject* plant) {
  if (!plant) return;
  LogApplying(plant);
  if (auto* attributes = plant->GetComponent<Plantsx>()) Readd(attributes->attackPower, lastIncrease, ForLevel(kAttack, bondLevel));
}

bool BondQg::Undo(GameObject* plant) {
  auto* attributes = plant ? plant->GetComponent<Plantsx>() : nullptr;
  if (!attributes || lastIncrease == 0) return false;
  Readd(attributes->attackPower, lastIncrease, 0);
  return true;
}

}  // namespace fr
