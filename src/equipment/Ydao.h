#pragma once
// The chocolate's effect: every attack of the wearer adds a share of its base speed to its per-wave
// bonus, while its total speed is still below its maximum; the wearer drops the bonus at every wave.
#include "equipment/ISpecialEffect.h"
#include "platform/core/Behaviour.h"

namespace fr {

class Plantsx;

class Ydao final : public Behaviour, public ISpecialEffect {
  FR_COMPONENT(Ydao)
 public:
  float attackSpeedIncrementPercentage = 0.025f;
  Ref<Plantsx> plantScript;

  void OnItemAttack(Item* item) override;
  void Jieru(Item* item) override;

  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
