/*
 * Keeps the wearer's items as a list of item and holder pairs and refuses a second entry for the
 * same item. It only records: moving the object and changing the plant's numbers is done by
 * DragAndDropSystem, which calls in here.
 */
#include "equipment/EquipmentManager.h"

#include <algorithm>

#include "equipment/Item.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace fr {

FR_REGISTER_COMPONENT(EquipmentManager);

bool EquipmentManager::IsEquipped(const Item* item) const {
  return std::any_of(equippedItems.begin(), equippedItems.end(), [item](const auto& entry) { return entry.first.get() == item; });
}

void EquipmentManager::EquipItem(Item* item, Transform* slot) {
  if (!item) return;
  if (IsEquipped(item)) {
    Log::Warning("Item is already equipped.");
    return;
  }
  equippedItems.emplace_back(Ref<Item>(item), Ref<Transform>(slot));
  Log::Info("Equipped {0} to slot {1}.", item->name, slot ? slot->gameObject()->name : std::string());
}

void EquipmentManager::UnequipItem(Item* item) {
  const auto it = std::find_if(equippedItems.begin(), equippedItems.end(), [item](const auto& entry) { return entry.first.get() == item; });
  // The null check matters even after a match: an entry whose item is gone can compare equal to
  // null, and the name is read below.
  if (!item || it == equippedItems.end()) {
    Log::Warning("Item is not equipped.");
    return;
  }
  equippedItems.erase(it);
  Log::Info("Unequipped {0}.", item->name);
}

void EquipmentManager::NotifyAllItemsOfAttack() {
  // A copy: an effect may take its item off while it hears the attack.
  const auto items = equippedItems;
  for (const auto& [item, slot] : items) {
    if (item) item->OnAttack();
  }
}

}  // namespace fr
