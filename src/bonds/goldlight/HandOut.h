#pragma once
// A copy of a reward template at a spawn point (its position and rotation; the owner's own when the
// point is missing). An item goes into the item area at once rather than at its first tick, so it is
// never a loose item outside the area for a frame.
#include "equipment/DragAndDropSystem.h"
#include "equipment/Item.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace fr {

inline GameObject* HandOut(const GameObject* prefab, const Transform* at) {
  GameObject* copy = Instantiate(prefab, at->position(), at->rotation());
  const Item* item = copy->GetComponent<Item>();
  if (DragAndDropSystem* items = DragAndDropSystem::Instance(); items && item && item->ItemObject) {
    items->PlaceInFallbackPosition(item->ItemObject.get());
  }
  return copy;
}

}  // namespace fr
