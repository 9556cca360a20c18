#pragma once
// The templates a luck draw may show at one level.
#include <vector>

#include "platform/core/GameObject.h"

namespace fr {

struct LevelPrefabs {
  int level = 0;
  std::vector<Ref<GameObject>> prefabs;

  void Fields(FieldVisitor& v);
};

}  // namespace fr
