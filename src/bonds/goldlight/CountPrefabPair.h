#pragma once
#include "platform/core/GameObject.h"

namespace fr {

// One step of the gold-light ladder: the counter value that earns the reward, and the reward.
struct CountPrefabPair {
  int count = 0;
  Ref<GameObject> prefab;

  void Fields(FieldVisitor& v) {
    Field(v, "count", count);
    Field(v, "prefab", prefab);
  }
};

}  // namespace fr
