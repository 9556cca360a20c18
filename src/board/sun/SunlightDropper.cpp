/*
 * Counts a timer down by frame time and, at zero, creates a sun and gives it a SunlightController
 * that makes it fall and expire.
 */
#include "board/sun/SunlightDropper.h"

#include "board/sun/SunlightController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(SunlightDropper);

void SunlightDropper::Fields(FieldVisitor& v) {
  Field(v, "sunlightPrefab", sunlightPrefab);
  Field(v, "dropInterval", dropInterval);
  Field(v, "fallSpeed", fallSpeed);
  Field(v, "yMin", yMin);
  Field(v, "yMax", yMax);
  Field(v, "timer", timer);
}

void SunlightDropper::Start() { timer = dropInterval; }

void SunlightDropper::Update() {
  timer -= Time::deltaTime();
  if (timer <= 0.0f) {
    DropSunlight();
    // Time past zero is discarded, so a frame makes at most one sun. Without a prefab the timer
    // restarts too, which limits the warning to one per interval.
    timer = dropInterval;
  }
}

void SunlightDropper::DropSunlight() {
  if (!sunlightPrefab) {
    Log::Warning("阳光预制体未设置！");
    return;
  }
  const Vector3 at{transform()->position().x, Random::Range(yMin, yMax), 0.0f};
  GameObject* sun = Instantiate(sunlightPrefab.get(), at, 0.0f);
  sun->AddComponent<SunlightController>()->fallSpeed = fallSpeed;
}

}  // namespace fr
