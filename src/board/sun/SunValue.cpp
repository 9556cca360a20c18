/*
 * Turns one pickup into sun on the total. A press or the timer set in Start leads to CollectSun,
 * whose collected flag lets only the first call through. That call hands the count to the
 * SunValueManager and starts the pickup's own flight, which destroys the object when it ends.
 */
#include "board/sun/SunValue.h"

#include "board/sun/SunValueManager.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "shared/AudioManager.h"
#include "shared/RunStatistics.h"

namespace fr {

FR_REGISTER_COMPONENT(SunValue);

void SunValue::Fields(FieldVisitor& v) {
  Field(v, "value", value);
  Field(v, "collectDelay", collectDelay);
  Field(v, "targetPosition", targetPosition);
  Field(v, "moveDuration", moveDuration);
  Field(v, "collectSound", collectSound);
  Field(v, "valueManager", valueManager);
  Field(v, "collected", collected);
}

void SunValue::Methods(MethodBinder& m) { m.Method("CollectSun", &SunValue::CollectSun); }

void SunValue::Start() {
  valueManager.Reset(FindObjectOfType<SunValueManager>());
  if (!valueManager) Log::Error("SunValueManager not found in the scene.");
  audioSource.Reset(AudioManager::Instance());
  // A press does not cancel this timer; if it fires during the flight, CollectSun returns at the
  // flag.
  Invoke([this] { CollectSun(); }, collectDelay);
}

void SunValue::OnMouseDown() {
  if (!collected) CollectSun();
}

void SunValue::CollectSun() {
  if (collected) return;
  collected = true;
  if (audioSource && collectSound) audioSource->PlaySound(collectSound, 1.0f);
  // Without a manager the pickup still flies off, but adds nothing.
  if (SunValueManager* manager = valueManager.get()) {
    // Run by the manager, so the count finishes even though the pickup is gone before it ends.
    manager->StartCoroutine(manager->UpdateScore(manager->totalValue, Mathf::SaturatingAdd(manager->totalValue, value)));
    RunStatistics::Current().sunCollected += value;
  }
  StartCoroutine(MoveToTarget());
}

Routine SunValue::MoveToTarget() {
  const Vector3 start = transform()->position();
  // The pickup keeps its own z, so its depth does not change in flight.
  const Vector3 target{targetPosition.x, targetPosition.y, start.z};
  float elapsed = 0.0f;
  while (elapsed < moveDuration) {
    transform()->SetPosition(Vector3::Lerp(start, target, Mathf::Clamp01(elapsed / moveDuration)));
    co_await NextFrame{};
    elapsed += Time::deltaTime();
  }
  // The loop's last step falls short of the end, for example at 0.98 of a 1 s flight, so the exact
  // target is set here. A moveDuration of 0 skips the loop and lands here directly.
  transform()->SetPosition(target);
  Destroy(gameObject());
}

}  // namespace fr
