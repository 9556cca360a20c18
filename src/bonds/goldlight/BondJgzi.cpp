/*
 * Works out the extra attack from the number of rewards given and keeps it current. While enabled
 * it is subscribed to the counter; each notification stores the new count in diShu and re-applies
 * the effect to this component's own object. lastAttackPowerIncrease carries the bonus from one
 * application to the next, so that it can be taken back.
 */
#include "bonds/goldlight/BondJgzi.h"

#include "bonds/effects/LevelBand.h"
#include "bonds/goldlight/BondJg.h"
#include "plants/Plantsx.h"

namespace fr {

FR_REGISTER_COMPONENT(BondJgzi);

namespace {
struct PerReward {
  int perReward;
  int base;
};
constexpr LevelBand<PerReward> kAttack[] = {{1, {0, 0}}, {2, {1, 5}}, {4, {2, 10}}, {6, {4, 15}}, {8, {10, 30}}};
}  // namespace

void BondJgzi::Fields(FieldVisitor& v) {
  BondEffect::Fields(v);
  Field(v, "diShu", diShu);
  Field(v, "lastAttackPowerIncrease", lastAttackPowerIncrease);
}

void BondJgzi::OnEnable() {
  BondJg* counter = BondJg::Reach();
  if (!counter) return;
  counter_.Reset(counter);
  subscription_ = counter->OnPrefabCountChanged.Subscribe(this, [this] { HandlePrefabCountChanged(); });
}

void BondJgzi::OnDisable() {
  if (counter_) counter_->OnPrefabCountChanged.Unsubscribe(subscription_);
  counter_.Reset();
}

void BondJgzi::HandlePrefabCountChanged() {
  if (!counter_) return;
  diShu = counter_->GetGeneratedPrefabCount();
  ApplyEffect(gameObject());
}

void BondJgzi::ApplyEffect(GameObject* plant) {
  if (!plant || Dropped(plant, false)) return;
  LogApplying(plant);
  if (auto* attributes = plant->GetComponent<Plantsx>()) {
    const PerReward& attack = ForLevel(kAttack, bondLevel);
    // With 3 rewards and the level 4 row this gives 2 * 3 + 10 = 16.
    Readd(attributes->attackPower, lastAttackPowerIncrease, attack.perReward * diShu + attack.base);
  }
}

bool BondJgzi::Undo(GameObject* plant) {
  auto* attributes = plant ? plant->GetComponent<Plantsx>() : nullptr;
  // No recorded bonus means there is nothing to take back.
  if (!attributes || lastAttackPowerIncrease == 0) return false;
  Readd(attributes->attackPower, lastAttackPowerIncrease, 0);
  return true;
}

}  // namespace fr
