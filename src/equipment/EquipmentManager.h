#pragma once
// The items a plant carries. What the attack controller needs of it now: being told of each attack.
// The items themselves, their bonuses and their special effects arrive with the item system.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace fr {

class EquipmentManager final : public Behaviour {
  FR_COMPONENT(EquipmentManager)
 public:
  // Raised once per attack of the wearer, for the equipped items to react (none can be equipped yet).
  Event<> OnAttack;

  void NotifyAllItemsOfAttack() { OnAttack.Raise(); }
};

}  // namespace fr
