/*
 * Adds attack and life steal to a plant's attributes by level. ApplyEffect swaps the last amounts
 * for the current level's, and Undo swaps them for zero. Both rest on the two last fields matching
 * what the attributes now contain.
 */
#include "bonds/effects/BondGdz.h"

#include "bonds/effects/LevelBand.h"
#include "plants/Plantsx.h"

namespace fr {

FR_REGISTER_COMPONENT(BondGdz);

namespace {
struct Fighter {
  int attack;
  float lifeSteal;
};
constexpr LevelBand<Fighter> kFighter[] = {{1, {0, 0.0f}}, {2, {20, 0.2f}}, {4, {30, 0.3f}}, {6, {50, 0.5f}}};
}  // namespace

void BondGdz::Fields(FieldVisitor& v) {
  BondEffect::Fields(v);
  Field(v, "lastAttackIncrease", lastAttackIncrease);
  Field(v, "lastLifeSteal", lastLifeSteal);
}

// Levels 1 and below add nothing, which takes back the last amounts: no separate undo step is needed.
void BondGdz::ApplyEffect(GameObject* plant) {
  if (!plant) return;
  LogApplying(plant);
  auto* attributes = plant->GetComponent<Plantsx>();
  if (!attributes) return;
  const Fighter fighter = ForLevel(kFighter, bondLevel);
  // Going from level 2 to 4 on a base attack of 100 turns 120 into 120 - 20 + 30 = 130, not 150.
  Readd(attributes->attackPower, lastAttackIncrease, fighter.attack);
  Readd(attributes->lifeSteal, lastLifeSteal, fighter.lifeSteal);
}

bool BondGdz::Undo(GameObject* plant) {
  auto* attributes = plant ? plant->GetComponent<Plantsx>() : nullptr;
  if (!attributes || (lastAttackIncrease == 0 && lastLifeSteal == 0.0f)) return false;
  Readd(attributes->attackPower, lastAttackIncrease, 0);
  Readd(attributes->lifeSteal, lastLifeSteal, 0.0f);
  return true;
}

}  // namespace fr
