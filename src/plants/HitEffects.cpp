/*
 * Gives a zombie its status effect and moves it when it is pushed. Both push functions start a
 * coroutine on the zombie, and the delayed one waits before it runs the same SmoothKnockback as
 * the immediate one.
 */
#include "plants/HitEffects.h"

#include "platform/core/Time.h"
#include "waves/Zombie.h"

namespace fr {

void ApplyZombieEffect(Zombie* zombie, ZombieEffect effect) {
  if (!zombie) return;
  switch (effect) {
    case ZombieEffect::Butter:
      zombie->ApplyEffect(ZombieEffect::Butter, zombie->butterDuration);
      break;
    case ZombieEffect::Freeze:
      zombie->ApplyEffect(ZombieEffect::Freeze, zombie->freezeDuration);
      break;
    case ZombieEffect::Slow:
      zombie->ApplyEffect(ZombieEffect::Slow, zombie->slowDuration);
      break;
    case ZombieEffect::Charm:
      zombie->ApplyEffect(ZombieEffect::Charm, zombie->slowDuration);
      break;
    case ZombieEffect::Nauseous:
      zombie->ApplyEffect(ZombieEffect::Nauseous, zombie->nauseousDuration);
      break;
    case ZombieEffect::Launch:
      zombie->ApplyEffect(ZombieEffect::Launch, zombie->nauseousDuration);
      break;
    default:
      break;
  }
}

namespace {

Routine SmoothKnockback(Ref<Zombie> zombie, float distance, float duration) {
  if (!zombie) co_return;
  const Vector3 start = zombie->transform()->position();
  const Vector3 end = start + Vector3{distance, 0, 0};
  float elapsed = 0.0f;
  while (elapsed < duration) {
    if (!zombie) co_return;
    // Positions come from the fixed start and end, so each step overwrites whatever else moved the
    // zombie since the last one. A push of 2 over 0.5 seconds has covered 1 unit after 0.25.
    zombie->transform()->SetPosition(Vector3::Lerp(start, end, Mathf::Clamp01(elapsed / duration)));
    elapsed += Time::deltaTime();
    co_await NextFrame{};
  }
  // Completes the distance that the last frame fell short of; with a duration of 0 this is the
  // whole push.
  if (zombie) zombie->transform()->SetPosition(end);
}

Routine DelayedSmoothKnockback(Ref<Zombie> zombie, float delay, float distance, float duration) {
  co_await WaitForSeconds{delay};
  if (!zombie) co_return;
  // The launched state is read after the wait, so a zombie thrown up during the delay gets the
  // bonus: a distance of 1 becomes 16.
  co_await SmoothKnockback(zombie, zombie->isLaunched ? distance + kLaunchedKnockbackBonus : distance, duration);
}

}  // namespace

void PushZombie(Zombie& zombie, float distance, float duration) {
  zombie.StartCoroutine(SmoothKnockback(Ref<Zombie>(&zombie), distance, duration));
}

void PushZombieLater(Zombie& zombie, float delay, float distance, float duration) {
  zombie.StartCoroutine(DelayedSmoothKnockback(Ref<Zombie>(&zombie), delay, distance, duration));
}

}  // namespace fr
