/*
 * Sets a plant's addSpeed by level through a SavedValue, so repeated applications replace the
 * bonus instead of stacking it, and Undo returns the value from before the first.
 */
#include "bonds/effects/BondLy.h"

#include "bonds/effects/LevelBand.h"
#include "plants/Plantsx.h"

namespace fr {

FR_REGISTER_COMPONENT(BondLy);

namespace {
// A band holds until the next: level 5 gives 0.3, level 6 gives 0.9.
constexpr LevelBand<float> kAddSpeed[] = {{1, 0.0f}, {2, 0.15f}, {4, 0.3f}, {6, 0.9f}, {8, 1.9f}};
}  // namespace

void BondLy::ApplyEffect(GameObject* plant) {
  if (!plant || Dropped(plant, true)) return;
  LogApplying(plant);
  if (auto* attributes = plant->GetComponent<Plantsx>()) addSpeed_.Write(attributes->addSpeed, ForLevel(kAddSpeed, bondLevel));
}

bool BondLy::Undo(GameObject* plant) {
  auto* attributes = plant ? plant->GetComponent<Plantsx>() : nullptr;
  return attributes && addSpeed_.Restore(attributes->addSpeed);
}

}  // namespace fr
