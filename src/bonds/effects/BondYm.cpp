/*
 * Sets the alternative projectile's chance and the attack threshold from the plant's kind, its
 * name and the bond level. CornFor picks the pair, ApplyEffect overwrites both fields and Undo
 * restores both.
 */
#include "bonds/effects/BondYm.h"

#include "plants/PlantAttack.h"
#include "plants/Plantsx.h"

namespace fr {

FR_REGISTER_COMPONENT(BondYm);

namespace {
struct Corn {
  float probability;
  int threshold;
};

// The corn cannon's stars charge faster with the bond; the corn thrower fires butter more often.
Corn CornFor(const Plantsx& plant, int level) {
  // Dropped has already stopped levels of 0 and below, so this means level 1; from level 2 on
  // nothing changes further. "Ymjnp_2" needs 30 at level 1 and 20 at level 2 or 7.
  const bool first = level <= 1;
  if (plant.plantCode == "2001") return {first ? 0.25f : 0.5f, 0};
  if (plant.plantCode == "5003") {
    if (plant.plantname == "Ymjnp_1") return {0.25f, first ? 40 : 30};
    if (plant.plantname == "Ymjnp_2") return {0.25f, first ? 30 : 20};
    if (plant.plantname == "Ymjnp_3") return {0.25f, first ? 11 : 1};
  }
  // Also reached by a "5003" plant with none of the three names, which then gets threshold 0.
  return {0.25f, 0};
}
}  // namespace

void BondYm::ApplyEffect(GameObject* plant) {
  if (!plant || Dropped(plant, false)) return;
  LogApplying(plant);
  auto* attack = plant->GetComponent<PlantAttack>();
  auto* attributes = plant->GetComponent<Plantsx>();
  if (!attack || !attributes) return;
  const Corn corn = CornFor(*attributes, bondLevel);
  alternativeProjectileProbability_.Write(attack->alternativeProjectileProbability, corn.probability);
  attackThreshold_.Write(attack->attackThreshold, corn.threshold);
}

bool BondYm::Undo(GameObject* plant) {
  auto* attack = plant ? plant->GetComponent<PlantAttack>() : nullptr;
  if (!attack) return false;
  const bool had = alternativeProjectileProbability_.Restore(attack->alternativeProjectileProbability);
  attackThreshold_.Restore(attack->attackThreshold);
  return had;
}

}  // namespace fr
