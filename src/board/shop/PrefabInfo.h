#pragma once
#include "platform/core/GameObject.h"

namespace fr {

// One entry of a column: a template and how many copies a triggered column makes of it.
struct PrefabInfo {
  Ref<GameObject> prefab;
  int count = 0;

  void Fields(FieldVisitor& v) {
    Field(v, "prefab", prefab);
    Field(v, "count", count);
  }
};

}  // namespace fr
