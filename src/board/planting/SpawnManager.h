#pragma once
// Scatters copies of a template around a point, one every 0.02 seconds: the refund of shovelled and
// sold plants. The first one created is the instance; a later one removes its object.
#include "platform/core/Singleton.h"

namespace fr {

class SpawnManager final : public Singleton<SpawnManager> {
  FR_COMPONENT(SpawnManager)
 public:
  static constexpr float kInterval = 0.02f;

  // Each copy lands at the position plus, on each axis, a uniform offset within half the area's size.
  void SpawnPrefabs(GameObject* prefabToSpawn, int numberOfObjects, Vector3 spawnPosition, Vector3 spawnAreaSize);

 private:
  Routine Spawn(Ref<GameObject> prefabToSpawn, int numberOfObjects, Vector3 spawnPosition, Vector3 spawnAreaSize);
};

}  // namespace fr
