#pragma once
// The marigold ("金盏花") of the money bond: while it stands on the lawn, each cleared wave makes it glow,
// drop one thing at each of its drop points, drawn from its drop table, and fade back.
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Fwd.h"
#include "shared/GlowTint.h"

namespace fr {

class ZombieSpawner;

class Jinzhanhua final : public Behaviour {
  FR_COMPONENT(Jinzhanhua)
 public:
  std::vector<Ref<GameObject>> sunlightPrefabs;  // the drop table
  std::vector<float> prefabProbabilities;        // one chance per entry
  std::vector<Ref<Transform>> spawnPositions;    // one drop per point
  Color highlightColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  float highlightMultiplier = 1.2f;
  float fadeInDuration = 1.0f;
  float fadeOutDuration = 1.0f;

  // The entry a draw r picks: the first whose running chance reaches r, else the first; -1 for none.
  static int ChooseIndex(const std::vector<float>& probabilities, float r);
  // One drawn entry of the drop table; null when the table is empty or its lists differ in length.
  GameObject* SelectPrefabBasedOnProbability();

  void HandleWaveStart();
  void StartSpawnSequence();
  bool subscribed() const { return subscription_ != 0; }

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Subscribe();
  Routine SpawnWithEffect();

  Ref<ZombieSpawner> spawner_;
  SubscriptionId subscription_ = 0;
  GlowTint glow_;
};

}  // namespace fr
