/*
 * Drops drawn things at fixed points whenever the spawner raises OnWaveStart. The event leads
 * through HandleWaveStart to a coroutine that runs the glow, and the callback given to the glow
 * makes the drops. The subscription id doubles as the subscribed state, so it and spawner_ are set
 * and cleared together.
 */
#include "bonds/money/Jinzhanhua.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "waves/ZombieSpawner.h"

namespace fr {

FR_REGISTER_COMPONENT(Jinzhanhua);

void Jinzhanhua::Fields(FieldVisitor& v) {
  Field(v, "sunlightPrefabs", sunlightPrefabs);
  Field(v, "prefabProbabilities", prefabProbabilities);
  Field(v, "spawnPositions", spawnPositions);
  Field(v, "highlightColor", highlightColor);
  Field(v, "highlightMultiplier", highlightMultiplier);
  Field(v, "fadeInDuration", fadeInDuration);
  Field(v, "fadeOutDuration", fadeOutDuration);
}

void Jinzhanhua::Methods(MethodBinder& m) {
  m.Method("HandleWaveStart", &Jinzhanhua::HandleWaveStart);
  m.Method("StartSpawnSequence", &Jinzhanhua::StartSpawnSequence);
}

// A marigold made before the spawner woke finds it on its first tick instead.
void Jinzhanhua::OnEnable() { Subscribe(); }
void Jinzhanhua::Start() { Subscribe(); }

void Jinzhanhua::Subscribe() {
  // OnEnable and Start both come here; this keeps the second call from adding another
  // subscription, which would drop everything twice per wave.
  if (subscribed()) return;
  ZombieSpawner* spawner = ZombieSpawner::Instance();
  if (!spawner) return;
  spawner_.Reset(spawner);
  subscription_ = spawner->OnWaveStart.Subscribe(this, [this] { HandleWaveStart(); });
  Log::Info("订阅 OnWaveStart 事件.");
}

void Jinzhanhua::OnDisable() {
  if (subscribed()) {
    // The spawner may have gone before the marigold, so the reference is tested before it is used.
    if (ZombieSpawner* spawner = spawner_.get()) spawner->OnWaveStart.Unsubscribe(subscription_);
    subscription_ = 0;
    spawner_.Reset();
    Log::Info("取消订阅 OnWaveStart 事件.");
  }
  if (!gameObject()->activeInHierarchy()) glow_.Abandon();
}

void Jinzhanhua::HandleWaveStart() { StartSpawnSequence(); }

void Jinzhanhua::StartSpawnSequence() { StartCoroutine(SpawnWithEffect()); }

int Jinzhanhua::ChooseIndex(const std::vector<float>& probabilities, float r) {
  if (probabilities.empty()) return -1;
  float running = 0.0f;
  for (std::size_t i = 0; i < probabilities.size(); ++i) {
    running += probabilities[i];
    // Chances 0.2, 0.5 and 0.3 with a draw of 0.6 sum to 0.2, then 0.7, so entry 1 is picked.
    // Entries after the sum has reached 1 can not be drawn.
    if (running >= r) return static_cast<int>(i);
  }
  return 0;  // the chances add up to less than the draw
}

GameObject* Jinzhanhua::SelectPrefabBasedOnProbability() {
  // ChooseIndex sees only the chances, so equal lengths are what keep its index valid for the
  // prefab list.
  if (sunlightPrefabs.empty() || sunlightPrefabs.size() != prefabProbabilities.size()) return nullptr;
  const int index = ChooseIndex(prefabProbabilities, Random::value());
  return index < 0 ? nullptr : sunlightPrefabs[static_cast<std::size_t>(index)].get();
}

Routine Jinzhanhua::SpawnWithEffect() {
  const float m = highlightMultiplier;
  return glow_.Run(gameObject(), highlightColor * Color{m, m, m, m}, fadeInDuration, fadeOutDuration, [this] {
    for (const Ref<Transform>& point : spawnPositions) {
      if (!point) continue;
      // Each point makes its own draw, so one wave can drop different things; an empty prefab
      // entry leaves its point bare.
      if (GameObject* drop = SelectPrefabBasedOnProbability()) Instantiate(drop, point->position(), point->rotation());
    }
  });
}

}  // namespace fr
