#pragma once
// The king-mushroom token's effect ("菌王信物"): every attack of its wearer feeds the king-mushroom
// energy counters by the bond's level.
#include "equipment/ISpecialEffect.h"
#include "platform/core/Behaviour.h"

namespace fr {

class Jwxw final : public Behaviour, public ISpecialEffect {
  FR_COMPONENT(Jwxw)
 public:
  void Jieru(Item*) override {}
  void OnItemAttack(Item* item) override;
};

}  // namespace fr
