/*
 * Overwrites a plant's addSpeed with the level's value and keeps the value found at the first
 * write, which Undo puts back.
 */
#include "bonds/effects/BondJw.h"

#include "bonds/effects/LevelBand.h"
#include "plants/Plantsx.h"

namespace fr {

FR_REGISTER_COMPONENT(BondJw);

namespace {
// Level 1 lies below the first band and still gets its 0.0; level 5 stays at 0.3.
constexpr LevelBand<float> kAddSpeed[] = {{2, 0.0f}, {3, 0.2f}, {4, 0.3f}, {6, 0.8f}, {8, 1.5f}};
}  // namespace

void BondJw::ApplyEffect(GameObject* plant) {
  if (!plant || Dropped(plant, false)) return;
  if (auto* attributes = plant->GetComponent<Plantsx>()) addSpeed_.Write(attributes->addSpeed, ForLevel(kAddSpeed, bondLevel));
}

bool BondJw::Undo(GameObject* plant) {
  auto* attributes = plant ? plant->GetComponent<Plantsx>() : nullptr;
  return attributes && addSpeed_.Restore(attributes->addSpeed);
}

}  // namespace fr
