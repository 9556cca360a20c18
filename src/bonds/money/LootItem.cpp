/*
 * Passes a loot row's three fields to a visitor by name.
 */
#include "bonds/money/LootItem.h"

namespace fr {

void LootItem::Fields(FieldVisitor& v) {
  Field(v, "prefab", prefab);
  Field(v, "quantity", quantity);
  Field(v, "probability", probability);
}

}  // namespace fr
