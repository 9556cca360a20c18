#pragma once
// The gold-light bond's effect ("金光"): extra attack that grows with the rewards the gold-light counter
// has given. While active it follows the counter's rewards and re-applies itself on each.
#include "bonds/effects/BondEffect.h"
#include "platform/core/Event.h"

namespace fr {

class BondJg;

class BondJgzi final : public BondEffect {
  FR_COMPONENT(BondJgzi)
 public:
  BondJgzi() : BondEffect("金光") {}
  int diShu = 0;  // rewards given, as last told by the counter
  int lastAttackPowerIncrease = 0;

  void Fields(FieldVisitor& v) override;
  void ApplyEffect(GameObject* plant) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool Undo(GameObject* plant) override;

 private:
  void HandlePrefabCountChanged();
  Ref<BondJg> counter_;
  SubscriptionId subscription_ = 0;
};

}  // namespace fr
