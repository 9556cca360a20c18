#pragma once
// The items a plant wears, each with the holder it sits in, in equip order. It passes each of the
// wearer's attacks on to them, so an item's special effect hears every attack.
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "shared/AttackListener.h"

namespace fr {

class Item;

class EquipmentManager final : public Behaviour, public AttackListener {
  FR_COMPONENT(EquipmentManager)
 public:
  std::vector<std::pair<Ref<Item>, Ref<Transform>>> equippedItems;

  void EquipItem(Item* item, Transform* slot);
  void UnequipItem(Item* item);
  bool IsEquipped(const Item* item) const;
  void NotifyAllItemsOfAttack() override;
};

}  // namespace fr
