#pragma once
// One row of a gift box's loot table: the template thrown, how many copies, and the row's weight.
#include "platform/core/GameObject.h"

namespace fr {

struct LootItem {
  Ref<GameObject> prefab;
  int quantity = 1;
  float probability = 0.0f;

  void Fields(FieldVisitor& v);
};

}  // namespace fr
