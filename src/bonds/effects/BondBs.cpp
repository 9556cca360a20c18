/*
 * Writes the alternative-projectile flag through a saved value that Undo restores. Level 1 writes
 * false and level 2 or more true; a plant without PlantAttack is left alone, and Undo returns
 * false for it.
 */
#include "bonds/effects/BondBs.h"

#include "plants/PlantAttack.h"

namespace fr {

FR_REGISTER_COMPONENT(BondBs);

void BondBs::ApplyEffect(GameObject* plant) {
  if (!plant || Dropped(plant, false)) return;
  if (auto* attack = plant->GetComponent<PlantAttack>()) hasAlternativeProjectile_.Write(attack->hasAlternativeProjectile, bondLevel >= 2);
}

bool BondBs::Undo(GameObject* plant) {
  auto* attack = plant ? plant->GetComponent<PlantAttack>() : nullptr;
  return attack && hasAlternativeProjectile_.Restore(attack->hasAlternativeProjectile);
}

}  // namespace fr
