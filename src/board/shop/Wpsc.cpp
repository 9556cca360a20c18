/*
 * Makes copies of prefabs by rolling columns one after another. SpawnPrefabs gathers the entries
 * it passes in a pool, from which it draws one if nothing was made, and SpawnOne places each copy
 * and records it in spawnedObjects.
 */
#include "board/shop/Wpsc.h"

#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(Wpsc);

void Wpsc::Fields(FieldVisitor& v) { Field(v, "columns", columns); }

void Wpsc::Methods(MethodBinder& m) { m.Method("SpawnPrefabs", &Wpsc::SpawnPrefabs); }

void Wpsc::SpawnPrefabs() {
  std::vector<PrefabInfo> pool;
  bool spawnedAny = false;
  for (const ColumnSpawnInfo& column : columns) {
    // Each column gets its own roll: a triggerChance of 0.3 triggers on 0.25 and passes on 0.4.
    if (column.triggerChance >= Random::value()) {
      for (const PrefabInfo& info : column.prefabInfos) {
        if (info.prefab && info.count >= 1) {
          for (int i = 0; i < info.count; ++i) SpawnOne(info.prefab.get());
          spawnedAny = true;
        }
        // Entries that made nothing are pooled too, so a triggered column without usable entries
        // still reaches the draw below.
        pool.push_back(info);
      }
      break;
    }
    pool.insert(pool.end(), column.prefabInfos.begin(), column.prefabInfos.end());
  }
  if (spawnedAny || pool.empty()) return;
  // The draw ignores count and makes at most one copy.
  const PrefabInfo& drawn = pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))];
  if (drawn.prefab) SpawnOne(drawn.prefab.get());
}

void Wpsc::SpawnOne(GameObject* prefab) {
  const int x = Random::Range(-4, 4);
  const int z = Random::Range(-3, 3);
  spawnedObjects.emplace_back(Instantiate(prefab, Vector3{static_cast<float>(x), 0.0f, static_cast<float>(z)}, 0.0f));
}

}  // namespace fr
