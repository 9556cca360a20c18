/*
 * Overwrites a plant's three extra-projectile settings by bond level. They are written together
 * and restored together, so the saved values are either all present or all empty.
 */
#include "bonds/effects/BondTs.h"

#include "bonds/effects/LevelBand.h"
#include "plants/PlantAttack.h"

namespace fr {

FR_REGISTER_COMPONENT(BondTs);

namespace {
struct ExtraProjectiles {
  bool enabled;
  float probability;
  int perAttack;
};
// Level 1 is a real entry that switches the extras off, not a skip: its values are still written
// over the plant's own. Level 5 uses the band from 4, a 0.55 chance and 2 per attack.
constexpr LevelBand<ExtraProjectiles> kExtraProjectiles[] = {
    {1, {false, 0.0f, 1}}, {2, {true, 0.3f, 1}}, {4, {true, 0.55f, 2}}, {6, {true, 0.8f, 3}}};
}  // namespace

void BondTs::ApplyEffect(GameObject* plant) {
  if (!plant || Dropped(plant, true)) return;
  LogApplying(plant);
  PlantAttack* attack = AttackOrWarn(plant);
  if (!attack) return;
  const ExtraProjectiles& extra = ForLevel(kExtraProjectiles, bondLevel);
  hasExtraProjectiles_.Write(attack->hasExtraProjectiles, extra.enabled);
  extraProjectileProbability_.Write(attack->extraProjectileProbability, extra.probability);
  projectilesPerAttack_.Write(attack->projectilesPerAttack, extra.perAttack);
}

bool BondTs::Undo(GameObject* plant) {
  auto* attack = plant ? plant->GetComponent<PlantAttack>() : nullptr;
  if (!attack) return false;
  // The first restore answers for all three, as they share their writes.
  const bool had = hasExtraProjectiles_.Restore(attack->hasExtraProjectiles);
  extraProjectileProbability_.Restore(attack->extraProjectileProbability);
  projectilesPerAttack_.Restore(attack->projectilesPerAttack);
  return had;
}

}  // namespace fr
