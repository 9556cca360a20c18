/*
 * Answers each OnWaveStart event by making yanggShu suns at one height, spread over random x.
 * Start takes the subscription and OnDestroy gives it back, so the event does not call into a
 * destroyed spawner.
 */
#include "board/sun/SunSpawner.h"

#include "platform/core/ContentLimits.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "waves/ZombieSpawner.h"

namespace fr {

FR_REGISTER_COMPONENT(SunSpawner);

void SunSpawner::Fields(FieldVisitor& v) {
  Field(v, "sunPrefab", sunPrefab);
  Field(v, "minX", minX);
  Field(v, "maxX", maxX);
  Field(v, "fixedY", fixedY);
  Field(v, "fixedZ", fixedZ);
  Field(v, "yanggShu", yanggShu, IntRange{0, kMaxContentCount});
}

void SunSpawner::Methods(MethodBinder& m) { m.Method("HandleWaveStart", &SunSpawner::HandleWaveStart); }

void SunSpawner::Start() {
  if (ZombieSpawner* spawner = ZombieSpawner::Instance()) {
    waveSubscription_ = spawner->OnWaveStart.Subscribe(this, [this] { HandleWaveStart(); });
  }
}

void SunSpawner::OnDestroy() {
  // The ZombieSpawner is looked up again because it may be gone by now; an id of 0 means Start
  // never subscribed.
  if (ZombieSpawner* spawner = ZombieSpawner::Instance(); spawner && waveSubscription_) {
    spawner->OnWaveStart.Unsubscribe(waveSubscription_);
  }
}

void SunSpawner::HandleWaveStart() {
  if (!sunPrefab) {
    Log::Error("sunPrefab is not assigned in the inspector.");
    return;
  }
  Log::Info("Singleton's TriggerMethod was called.");
  // The count is read at each event, so a raised yanggShu applies from the next one; 0 drops
  // nothing.
  for (int i = 0; i < yanggShu; ++i) {
    Instantiate(sunPrefab.get(), Vector3{Random::Range(minX, maxX), fixedY, fixedZ}, 0.0f);
  }
}

}  // namespace fr
