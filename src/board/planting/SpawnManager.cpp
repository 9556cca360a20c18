/*
 * Runs each scatter as its own coroutine, so overlapping calls do not wait for one another. The
 * template is held by Ref, which lets the loop notice its loss between two copies.
 */
#include "board/planting/SpawnManager.h"

#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(SpawnManager);

void SpawnManager::SpawnPrefabs(GameObject* prefabToSpawn, int numberOfObjects, Vector3 spawnPosition, Vector3 spawnAreaSize) {
  StartCoroutine(Spawn(Ref<GameObject>(prefabToSpawn), numberOfObjects, spawnPosition, spawnAreaSize));
}

Routine SpawnManager::Spawn(Ref<GameObject> prefabToSpawn, int numberOfObjects, Vector3 spawnPosition, Vector3 spawnAreaSize) {
  // A count of zero or less makes nothing.
  for (int i = 0; i < numberOfObjects; ++i) {
    // A template that went away while the scatter ran ends it.
    if (!prefabToSpawn) co_return;
    const Vector3 offset{Random::Range(-spawnAreaSize.x / 2, spawnAreaSize.x / 2), Random::Range(-spawnAreaSize.y / 2, spawnAreaSize.y / 2),
                         Random::Range(-spawnAreaSize.z / 2, spawnAreaSize.z / 2)};
    Instantiate(prefabToSpawn.get(), Vector3{spawnPosition.x + offset.x, spawnPosition.y + offset.y, spawnPosition.z + offset.z}, 0.0f);
    // The wait follows the last copy too, so 10 copies keep the routine running for about 0.2 s.
    co_await WaitForSeconds{kInterval};
  }
}

}  // namespace fr
