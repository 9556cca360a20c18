/*
 * Lowers its object frame by frame to targetY, then destroys it after destroyDelay.
 */
#include "board/sun/SunScript.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(SunScript);

void SunScript::Fields(FieldVisitor& v) {
  Field(v, "fallSpeed", fallSpeed);
  Field(v, "targetYMin", targetYMin);
  Field(v, "targetYMax", targetYMax);
  Field(v, "destroyDelay", destroyDelay);
  Field(v, "targetY", targetY);
  Field(v, "reachedTarget", reachedTarget);
}

void SunScript::Methods(MethodBinder& m) { m.Method("DestroySun", &SunScript::DestroySun); }

// Replaces whatever targetY held before, so the two limits decide the resting height.
void SunScript::Start() { targetY = Random::Range(targetYMin, targetYMax); }

void SunScript::Update() {
  if (reachedTarget) return;
  Vector3 p = transform()->position();
  p.y -= fallSpeed * Time::deltaTime();
  // A step from 2.1 to 1.9 with targetY at 2.0 is set back to 2.0. The flag then ends the movement
  // and keeps the destruction from being scheduled again.
  if (p.y <= targetY) {
    p.y = targetY;
    reachedTarget = true;
    Invoke([this] { DestroySun(); }, destroyDelay);
  }
  transform()->SetPosition(p);
}

void SunScript::DestroySun() { Destroy(gameObject()); }

}  // namespace fr
