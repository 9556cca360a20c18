/*
 * Start launches the expiry coroutine while Update moves the object by frame time, reading
 * fallSpeed afresh so that a value set after creation counts. With the defaults it travels about 2
 * * 15 = 30 units.
 */
#include "board/sun/SunlightController.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(SunlightController);

void SunlightController::Fields(FieldVisitor& v) {
  Field(v, "fallSpeed", fallSpeed);
  Field(v, "lifetime", lifetime);
}

void SunlightController::Start() { StartCoroutine(ExpireAfterLifetime()); }

void SunlightController::Update() { transform()->Translate(Vector3{0.0f, -fallSpeed * Time::deltaTime(), 0.0f}, true); }

Routine SunlightController::ExpireAfterLifetime() {
  co_await WaitForSeconds{lifetime};
  Destroy(gameObject());
}

}  // namespace fr
