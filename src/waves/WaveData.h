/*
 * Holds one wave's settings and its list of prefabs with counts, each exposed by name to a field
 * visitor.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace fr {

// One configured wave (scene data). Endless waves share the last configured wave's list.
struct WaveData {
  struct WavePrefab {
    Ref<GameObject> prefab;
    int count = 0;
    void Fields(FieldVisitor& v) {
      Field(v, "prefab", prefab);
      Field(v, "count", count);
    }
  };

  // Copies of a WaveData share this list, so a change made through one copy shows in the others.
  // Fields dereferences the pointer, so it must not be set to null.
  std::shared_ptr<std::vector<WavePrefab>> prefabsToSpawn = std::make_shared<std::vector<WavePrefab>>();
  float spawnInterval = 1.0f;
  std::string waveName;
  float hintDuration = 2.0f;
  bool showEndOfWaveUI = false;

  void Fields(FieldVisitor& v) {
    Field(v, "prefabsToSpawn", *prefabsToSpawn);
    Field(v, "spawnInterval", spawnInterval);
    Field(v, "waveName", waveName);
    Field(v, "hintDuration", hintDuration);
    Field(v, "showEndOfWaveUI", showEndOfWaveUI);
  }
};

}  // namespace fr
