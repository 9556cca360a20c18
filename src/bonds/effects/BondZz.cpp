/*
 * Adds critical rate and damage to plants and keeps a record of what each was given. ApplyEffect
 * first undoes the plant's old record, then adds the new bonuses and records them, so a plant has
 * at most one record from here. Undo subtracts the recorded amounts, not the current table's.
 */
#include "bonds/effects/BondZz.h"

#include <algorithm>

#include "bonds/effects/LevelBand.h"
#include "plants/Plantsx.h"
#include "platform/core/Log.h"

namespace fr {

FR_REGISTER_COMPONENT(BondZz);

namespace {
struct Critical {
  float rate;
  float multiplier;
};
constexpr LevelBand<Critical> kCritical[] = {{1, {0.0f, 0.0f}}, {2, {0.15f, 0.2f}}, {3, {0.25f, 0.3f}}, {5, {0.5f, 0.4f}}};
}  // namespace

void BondZz::ApplyEffect(GameObject* plant) {
  if (!plant) return;
  // Comes before the level check so that level 0 still takes the bonuses back. From level 2 to 3
  // the rate loses 0.15, then gains 0.25.
  Undo(plant);
  if (bondLevel <= 0) return;
  LogApplying(plant);
  auto* attributes = plant->GetComponent<Plantsx>();
  if (!attributes) return;
  const Critical& bonus = ForLevel(kCritical, bondLevel);
  attributes->criticalRate += bonus.rate;
  attributes->criticalDamageMultiplier += bonus.multiplier;
  plantEffects.push_back(PlantEffect{Ref<GameObject>(plant), bondLevel, bonus.rate, bonus.multiplier});
}

// The record goes with its bonuses, also when the plant has lost its attributes, so nothing is taken
// back twice.
bool BondZz::Undo(GameObject* plant) {
  const auto it = std::find_if(plantEffects.begin(), plantEffects.end(), [plant](const PlantEffect& e) { return e.plant == plant; });
  if (it == plantEffects.end()) return false;
  if (auto* attributes = plant->GetComponent<Plantsx>()) {
    attributes->criticalRate -= it->criticalRateBonus;
    attributes->criticalDamageMultiplier -= it->criticalMultiplierBonus;
  }
  // Logs the level the bonuses were given at, since bondLevel may have changed; it must precede
  // the erase, which invalidates the iterator.
  Log::Info("Removed bond effect: {0} (Level: {1}) from plant: {2}", bondName, it->level, plant->name);
  plantEffects.erase(it);
  return true;
}

void BondZz::OnDestroy() {
  std::erase_if(plantEffects, [](const PlantEffect& e) { return !e.plant; });
  std::vector<GameObject*> plants;
  // Plants are collected first because Undo erases from plantEffects, which would break a loop
  // over it.
  for (const PlantEffect& e : plantEffects) {
    if (!e.plant->destroyPending()) plants.push_back(e.plant.get());
  }
  for (GameObject* plant : plants) Undo(plant);
}

}  // namespace fr
