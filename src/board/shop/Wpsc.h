#pragma once
// Bound to a control: rolls its columns in order and makes everything of the first one that triggers;
// when none makes anything, one entry drawn from the columns rolled so far.
#include <vector>

#include "board/shop/ColumnSpawnInfo.h"
#include "platform/core/Behaviour.h"

namespace fr {

class Wpsc final : public Behaviour {
  FR_COMPONENT(Wpsc)
 public:
  std::vector<ColumnSpawnInfo> columns;
  std::vector<Ref<GameObject>> spawnedObjects;

  void SpawnPrefabs();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;

 private:
  // One copy at a random whole-numbered spot of the board's floor: x in -4..3, z in -3..2.
  void SpawnOne(GameObject* prefab);
};

}  // namespace fr
