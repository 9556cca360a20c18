/*
 * Fires one volley and then removes its own object. HandleShootWaterDrops is bound by name for the
 * animation and calls ShootWaterDrop for each fire point that still exists.
 */
#include "plants/BulletShooter.h"

#include "plants/Projectile.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(BulletShooter);

void BulletShooter::Fields(FieldVisitor& v) {
  Field(v, "waterDropPrefab", waterDropPrefab);
  Field(v, "firePoints", firePoints);
}

void BulletShooter::Methods(MethodBinder& m) { m.Method("HandleShootWaterDrops", &BulletShooter::HandleShootWaterDrops); }

void BulletShooter::HandleShootWaterDrops() {
  if (firePoints.empty() || !waterDropPrefab) {
    Log::Error("Fire points or water drop prefab is not set.");
    return;
  }
  for (const Ref<Transform>& point : firePoints) {
    // A missing point costs only its own drop; the others still fire.
    if (!point) {
      Log::Warning("One of the fire points is missing.");
      continue;
    }
    ShootWaterDrop(point->position(), Vector2{1.0f, 0.0f});
  }
  // Reached even if points were missing, but not after the setup error above, which leaves the
  // object in place.
  Destroy(gameObject());
}

void BulletShooter::ShootWaterDrop(Vector3 position, Vector2 direction) {
  GameObject* drop = Instantiate(waterDropPrefab.get(), position, 0.0f);
  if (auto* projectile = drop->GetComponent<Projectile>()) projectile->direction = direction;
}

}  // namespace fr
