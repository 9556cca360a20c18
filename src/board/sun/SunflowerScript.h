#pragma once
// A sunflower of the sun row: each time a wave is cleared it glows, makes a sun at each of its spawn
// positions, and fades back to its own colours. Several glows may overlap.
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Fwd.h"
#include "shared/GlowTint.h"

namespace fr {

class SunflowerScript final : public Behaviour {
  FR_COMPONENT(SunflowerScript)
 public:
  Ref<GameObject> sunlightPrefab;
  std::vector<Ref<Transform>> spawnPositions;
  Color highlightColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  float highlightMultiplier = 1.2f;
  float fadeInDuration = 1.0f;
  float fadeOutDuration = 1.0f;

  void HandleWaveStart();
  void StartSpawnSequence();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine SpawnSunlightWithEffect();

  SubscriptionId waveSubscription_ = 0;
  GlowTint glow_;
};

}  // namespace fr
