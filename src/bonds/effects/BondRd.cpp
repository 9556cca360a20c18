#include "bonds/effects/BondRd.h"

#include "bonds/effects/LevelBand.h"
#include "plants/PlantHealth.h"
#include "plants/Plantsx.h"

namespace fr {

FR_REGISTER_COMPONENT(BondRd);

namespace {
constexpr LevelBand<int> kHealth[] = {{1, 0}, {2, 1000}, {3, 2000}, {4, 4000}, {6, 8000}};
}  // namespace

void BondRd::SetHealth(Plantsx& attributes, int amount) {
  Readd(attributes.health, lasthealthIncrease, amount);
  // A plant made this frame has not looked up its health yet; its own behaviour is there all the same.
  PlantHealth* health = attributes.plantHealth ? attributes.plantHealth.get() : attributes.GetComponent<PlantHealth>();
  if (health) health->UpdateMaxHealth(attributes.health);
}

void BondRd::Fields(FieldVisitor& v) {
  BondEffect::Fields(v);
  Field(v, "lasthealthIncrease", lasthealthIncrease);
}

// Levels 1 and below add nothing, which takes back the last amount: no separate undo step is needed.
void BondRd::ApplyEffect(GameObject* plant) {
  if (!plant) return;
  LogApplying(plant);
  if (auto* attributes = plant->GetComponent<Plantsx>()) SetHealth(*attributes, ForLevel(kHealth, bondLevel));
}

bool BondRd::Undo(GameObject* plant) {
  auto* attributes = plant ? plant->GetComponent<Plantsx>() : nullptr;
  if (!attributes || lasthealthIncrease == 0) return false;
  SetHealth(*attributes, 0);
  return true;
}

}  // namespace fr
