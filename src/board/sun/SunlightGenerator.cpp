/*
 * Counts physics time up to spawnInterval, then creates a sun, sets its velocity once and
 * schedules its removal. The first sun comes after a full interval when timer starts at 0. A
 * separate trigger handler destroys the zone objects that touch the generator.
 */
#include "board/sun/SunlightGenerator.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace fr {

FR_REGISTER_COMPONENT(SunlightGenerator);

namespace {
constexpr float kSamePoint = 0.00001f;
}

void SunlightGenerator::Fields(FieldVisitor& v) {
  Field(v, "sunlightPrefab", sunlightPrefab);
  Field(v, "spawnInterval", spawnInterval);
  Field(v, "xRangeMin", xRangeMin);
  Field(v, "xRangeMax", xRangeMax);
  Field(v, "spawnYPosition", spawnYPosition);
  Field(v, "minTargetYPosition", minTargetYPosition);
  Field(v, "maxTargetYPosition", maxTargetYPosition);
  Field(v, "fallSpeed", fallSpeed);
  Field(v, "destroyTime", destroyTime);
  Field(v, "timer", timer);
}

void SunlightGenerator::FixedUpdate() {
  timer += Time::fixedDeltaTime();
  if (timer >= spawnInterval) {
    SpawnSunlight();
    timer = 0.0f;
  }
}

void SunlightGenerator::SpawnSunlight() {
  const float x = Random::Range(xRangeMin, xRangeMax);
  const float targetY = Random::Range(minTargetYPosition, maxTargetYPosition);
  if (!sunlightPrefab) return;
  GameObject* sun = Instantiate(sunlightPrefab.get(), Vector3{x, spawnYPosition, 0.0f}, 0.0f);
  // The target height gives only the direction: the sun keeps going past it.
  const Vector2 from{x, spawnYPosition};
  const Vector2 to{x, targetY};
  if (auto* body = sun->GetComponent<Rigidbody2D>()) {
    // From y 10 to target 4 the difference is (0, -6), its direction (0, -1) and, at speed 2, the
    // velocity (0, -2). Points that nearly coincide give no usable direction, so the sun gets zero
    // velocity.
    body->SetVelocity(Vector2::Distance(from, to) < kSamePoint ? Vector2{} : (to - from).normalized() * fallSpeed);
  }
  // Outside the body check, so a sun without a rigid body expires as well.
  Destroy(sun, destroyTime);
}

void SunlightGenerator::OnTriggerEnter2D(Collider2D* other) {
  if (other->CompareTag("TargetZone")) Destroy(other->gameObject());
}

}  // namespace fr
