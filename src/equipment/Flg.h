#pragma once
// The watering can's effect: every attack of the wearer also fires a homing water drop from the fire
// point, hurting for the wearer's attack divided by `beiShu`, rounded up.
#include "equipment/ISpecialEffect.h"
#include "platform/core/Behaviour.h"

namespace fr {

class Plantsx;

class Flg final : public Behaviour, public ISpecialEffect {
  FR_COMPONENT(Flg)
 public:
  Ref<GameObject> waterDropPrefab;
  Ref<Transform> firePoint;
  Ref<Plantsx> plantScript;
  float beiShu = 1.0f;

  void OnItemAttack(Item* item) override;
  void Jieru(Item* item) override;

  void Fields(FieldVisitor& v) override;

 private:
  // A divisor at or below zero would give no damage or a negative one: the drop keeps its template's,
  // and the content fault is reported once, not on every attack.
  bool reportedDivisor_ = false;
};

}  // namespace fr
