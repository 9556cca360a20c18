/*
 * Sets how much damage a plant's shots gain per unit, by bond level. The value from before the
 * first write is kept and comes back through Undo, which Dropped calls at level 0 or below.
 */
#include "bonds/effects/BondSs.h"

#include "bonds/effects/LevelBand.h"
#include "plants/PlantAttack.h"
#include "platform/core/Log.h"

namespace fr {

FR_REGISTER_COMPONENT(BondSs);

namespace {
constexpr LevelBand<float> kDamageIncreasePerUnit[] = {{1, 0.0f}, {2, 0.05f}, {4, 0.1f}, {6, 0.15f}, {8, 0.3f}};
}  // namespace

void BondSs::ApplyEffect(GameObject* plant) {
  if (!plant || Dropped(plant, true)) return;
  LogApplying(plant);
  PlantAttack* attack = AttackOrWarn(plant);
  if (!attack) return;
  const float increase = ForLevel(kDamageIncreasePerUnit, bondLevel);
  damageIncreasePerUnit_.Write(attack->damageIncreasePerUnit, increase);
  // The field holds a fraction and the log a percentage: level 5 writes 0.1 and logs 10.
  Log::Info("Plant {0} increase damage by distance: {1}, Damage Increase Per Unit: {2}%", plant->name, attack->name() + " (PlantAttack)",
            increase * 100.0f);
}

bool BondSs::Undo(GameObject* plant) {
  auto* attack = plant ? plant->GetComponent<PlantAttack>() : nullptr;
  return attack && damageIncreasePerUnit_.Restore(attack->damageIncreasePerUnit);
}

}  // namespace fr
