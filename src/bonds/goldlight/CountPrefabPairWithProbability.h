#pragma once
#include "platform/core/GameObject.h"

namespace fr {

// One prize of the gold-light jackpot and its chance in percent per draw.
struct CountPrefabPairWithProbability {
  Ref<GameObject> prefab;
  int probability = 0;

  void Fields(FieldVisitor& v) {
    Field(v, "prefab", prefab);
    Field(v, "probability", probability);
  }
};

}  // namespace fr
