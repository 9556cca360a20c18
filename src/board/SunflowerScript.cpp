/*
 * Answers each wave start with a glow: the sprites fade to a highlight colour, sunlight is
 * instantiated at the spawn positions, and the sprites fade back. Start subscribes to the spawner,
 * whose event starts a coroutine that does this over several frames. Sequences may overlap, so
 * they share one record of the untinted colours and a count of those running.
 */
#include "board/SunflowerScript.h"

#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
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
  // Deactivation ends the glows without letting them finish: their tint must not stay behind.
  if (!gameObject()->activeInHierarchy() && glowsRunning_ > 0) {
    RestoreOwnColours();
    // At zero, the next sequence records the colours afresh.
    glowsRunning_ = 0;
  }
}

void SunflowerScript::OnDestroy() {
  // The spawner may be gone by now, or may not have existed when Start ran.
  if (ZombieSpawner* spawner = ZombieSpawner::Instance(); spawner && waveSubscription_) {
    spawner->OnWaveStart.Unsubscribe(waveSubscription_);
  }
  StopAllCoroutines();
}

void SunflowerScript::HandleWaveStart() { StartSpawnSequence(); }

void SunflowerScript::StartSpawnSequence() { StartCoroutine(SpawnSunlightWithEffect()); }

void SunflowerScript::Tint(Color glow, float t, bool towardsGlow) {
  for (auto& [renderer, own] : ownColours_) {
    if (renderer) renderer->material().color = towardsGlow ? Color::Lerp(own, glow, t) : Color::Lerp(glow, own, t);
  }
}

void SunflowerScript::RestoreOwnColours() {
  for (auto& [renderer, own] : ownColours_) {
    if (renderer) renderer->material().color = own;
  }
}

Routine SunflowerScript::SpawnSunlightWithEffect() {
  // Only the first of overlapping glows records colours; a later one would record the tint as the
  // sprite's own.
  if (glowsRunning_++ == 0) {
    ownColours_.clear();
    for (SpriteRenderer* r : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
      ownColours_.emplace_back(Ref<SpriteRenderer>(r), r->material().color);
    }
  }
  const float m = highlightMultiplier;
  // The multiplier scales alpha too: 2 turns an alpha of 0.5 into 1.
  const Color glow = highlightColor * Color{m, m, m, m};

  // A duration of zero skips the loop, so the division by it never runs.
  for (float t = 0.0f; t < fadeInDuration; t += Time::deltaTime()) {
    Tint(glow, Mathf::Clamp01(t / fadeInDuration), true);
    co_await NextFrame{};
  }
  for (const Ref<Transform>& position : spawnPositions) {
    if (position && sunlightPrefab) Instantiate(sunlightPrefab.get(), position->position(), position->rotation());
  }
  // The last step stops short of the own colours, so the exact values are put back afterwards.
  for (float t = 0.0f; t < fadeOutDuration; t += Time::deltaTime()) {
    Tint(glow, Mathf::Clamp01(t / fadeOutDuration), false);
    co_await NextFrame{};
  }
  // The last glow to end puts the own colours back; an earlier one leaves the later ones glowing.
  if (--glowsRunning_ == 0) RestoreOwnColours();
}

}  // namespace fr
