#pragma once
#include <vector>

#include "board/shop/PrefabInfo.h"

namespace fr {

// One column of the column spawner: the chance (0..1) that it triggers, and what it then makes.
struct ColumnSpawnInfo {
  float triggerChance = 0.0f;
  std::vector<PrefabInfo> prefabInfos;

  void Fields(FieldVisitor& v) {
    Field(v, "triggerChance", triggerChance);
    Field(v, "prefabInfos", prefabInfos);
  }
};

}  // namespace fr
