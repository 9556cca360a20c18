#pragma once
// The items a plant carries. What the attack controller needs of it now: being told of each attack.
// The items themselves, their bonuses and their special effects arrive with the item system.
#include "platform/core/Behaviour.h"

namespace fr {

class EquipmentManager final : public Behaviour {
  FR_COMPONENT(EquipmentManager)
 public:
  int attacksNotified = 0;
  // One attack happened; each equipped item reacts (none can be equipped yet).
  void NotifyAllItemsOfAttack() { ++attacksNotified; }
};

}  // namespace fr
