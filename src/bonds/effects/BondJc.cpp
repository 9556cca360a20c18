/*
 * Lets a plant's shots pierce, and gives one plant kind extra attack. The piercing fields are
 * overwritten, with their old values kept for Undo, while attack power is a sum that others may
 * add to, so only the bond's own share is swapped. Dropped runs first, so a level of 0 or below
 * ends in Undo.
 */
#include "bonds/effects/BondJc.h"

#include "board/planting/SjplantManager.h"
#include "bonds/effects/LevelBand.h"
#include "plants/PlantAttack.h"
#include "plants/Plantsx.h"

namespace fr {

FR_REGISTER_COMPONENT(BondJc);

namespace {
struct Spike {
  float probability;
  int attack;
};
constexpr LevelBand<Spike> kSpike[] = {{1, {0.5f, 10}}, {3, {0.7f, 20}}, {5, {1.0f, 40}}};
}  // namespace

void BondJc::Fields(FieldVisitor& v) {
  BondEffect::Fields(v);
  Field(v, "lastAttackPowerIncrease", lastAttackPowerIncrease);
}

void BondJc::ApplyEffect(GameObject* plant) {
  if (!plant || Dropped(plant, false)) return;
  LogApplying(plant);
  auto* attack = plant->GetComponent<PlantAttack>();
  auto* attributes = plant->GetComponent<Plantsx>();
  if (!attack || !attributes) return;
  // A copy, because the plant's kind may change it below. At level 4 the band from 3 gives 0.7 and
  // 20, and a plant other than "2003" keeps the 0.7 but gets 0 attack.
  Spike spike = ForLevel(kSpike, bondLevel);
  // The three-star cattail always pierces; matched by kind and star, since its name is the content's to choose.
  if (attributes->plantCode == "5001" && SjplantManager::GetStarLevel(attributes->plantname) == 3) {
    spike = {1.0f, 0};
  } else if (attributes->plantCode != "2003") {
    spike.attack = 0;  // only the ground thorn gains attack
  }
  canPenetrate_.Write(attack->canPenetrate, true);
  penetrationProbability_.Write(attack->penetrationProbability, spike.probability);
  Readd(attributes->attackPower, lastAttackPowerIncrease, spike.attack);
}

bool BondJc::Undo(GameObject* plant) {
  bool had = false;
  if (auto* attack = plant ? plant->GetComponent<PlantAttack>() : nullptr) {
    had = canPenetrate_.Restore(attack->canPenetrate);
    penetrationProbability_.Restore(attack->penetrationProbability);
  }
  if (auto* attributes = plant ? plant->GetComponent<Plantsx>() : nullptr) {
    // Read before Readd, which sets the remembered amount to 0.
    had = had || lastAttackPowerIncrease != 0;
    Readd(attributes->attackPower, lastAttackPowerIncrease, 0);
  }
  return had;
}

}  // namespace fr
