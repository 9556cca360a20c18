/*
 * Answers the spawner's wave event with a glow that makes suns. Start subscribes, HandleWaveStart
 * starts a coroutine, and glow_ runs the colour change and calls back to place the suns.
 */
#include "board/sun/SunflowerScript.h"

#include "platform/core/World.h"
#include "waves/ZombieSpawner.h"

namespace fr {

FR_REGISTER_COMPONENT(SunflowerScript);

void SunflowerScript::Fields(FieldVisitor& v) {
  Field(v, "sunlightPrefab", sunlightPrefab);
  Field(v, "spawnPositions", spawnPositions);
  Field(v, "highlightColor", highlightColor);
  Field(v, "highlightMultiplier", highlightMultiplier);
  Field(v, "fadeInDuration", fadeInDuration);
  Field(v, "fadeOutDuration", fadeOutDuration);
}

void SunflowerScript::Methods(MethodBinder& m) {
  m.Method("HandleWaveStart", &SunflowerScript::HandleWaveStart);
  m.Method("StartSpawnSequence", &SunflowerScript::StartSpawnSequence);
}

void SunflowerScript::Start() {
  if (ZombieSpawner* spawner = ZombieSpawner::Instance()) {
    waveSubscription_ = spawner->OnWaveStart.Subscribe(this, [this] { HandleWaveStart(); });
  }
}

void SunflowerScript::OnDisable() {
  // Disabling just this component leaves the glow alone; it is abandoned only when the object
  // itself is inactive.
  if (!gameObject()->activeInHierarchy()) glow_.Abandon();
}

void SunflowerScript::OnDestroy() {
  // The subscribed lambda holds this, so it must go before the component does. The spawner is
  // looked up again, as it may be gone; an id of 0 means Start found none.
  if (ZombieSpawner* spawner = ZombieSpawner::Instance(); spawner && waveSubscription_) {
    spawner->OnWaveStart.Unsubscribe(waveSubscription_);
  }
  StopAllCoroutines();
}

void SunflowerScript::HandleWaveStart() { StartSpawnSequence(); }

void SunflowerScript::StartSpawnSequence() { StartCoroutine(SpawnSunlightWithEffect()); }

Routine SunflowerScript::SpawnSunlightWithEffect() {
  const float m = highlightMultiplier;
  // Alpha is scaled too: the defaults give 1.2 for red and alpha. The positions are read when the
  // callback runs.
  return glow_.Run(gameObject(), highlightColor * Color{m, m, m, m}, fadeInDuration, fadeOutDuration, [this] {
    for (const Ref<Transform>& position : spawnPositions) {
      if (position && sunlightPrefab) Instantiate(sunlightPrefab.get(), position->position(), position->rotation());
    }
  });
}

}  // namespace fr
