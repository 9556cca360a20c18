#pragma once
#include "platform/core/ContentLimits.h"
#include "platform/core/GameObject.h"

namespace fr {

// One entry of a zombie's loot table: the entry is chosen with probability dropChance / total, then
// drops between minDropCount and maxDropCount copies (inclusive).
struct DropItem {
  Ref<GameObject> prefab;
  float dropChance = 0.0f;
  int minDropCount = 1;
  int maxDropCount = 1;

  void Fields(FieldVisitor& v) {
    Field(v, "prefab", prefab);
    Field(v, "dropChance", dropChance);
    Field(v, "minDropCount", minDropCount, IntRange{0, kMaxContentCount});
    Field(v, "maxDropCount", maxDropCount, IntRange{0, kMaxContentCount});
  }
};

}  // namespace fr
