/*
 * Turns passing shots into pickups by chance, within a quota per wave. Start subscribes to the
 * spawner's wave event, which sets the count back to 0, and OnDestroy gives that subscription up.
 * In between, each shot that enters the trigger gets one draw, and a conversion raises the count.
 */
#include "plants/Yangguanggu.h"

#include "plants/Projectile.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "shared/RunStatistics.h"
#include "waves/ZombieSpawner.h"

namespace fr {

FR_REGISTER_COMPONENT(Yangguanggu);

void Yangguanggu::Fields(FieldVisitor& v) {
  Field(v, "prefabToInstantiate", prefabToInstantiate);
  Field(v, "gaLv", gaLv);
  Field(v, "spawnLimit", spawnLimit);
  Field(v, "currentSpawnCount", currentSpawnCount);
}

void Yangguanggu::Methods(MethodBinder& m) {
  m.Method("ResetSpawnCount", &Yangguanggu::ResetSpawnCount);
  m.Method("HandleWaveStart", &Yangguanggu::HandleWaveStart);
}

void Yangguanggu::Start() {
  ZombieSpawner* spawner = ZombieSpawner::Instance();
  if (!spawner) return;  // without waves the quota is never given back
  Log::Info("订阅 OnWaveStart 事件.");
  spawner_.Reset(spawner);
  subscription_ = spawner->OnWaveStart.Subscribe(this, [this] { HandleWaveStart(); });
}

void Yangguanggu::OnDestroy() {
  // An id of 0 means that Start found no spawner or that the subscription is already gone.
  if (subscription_ == 0) return;
  Log::Info("取消订阅 OnWaveStart 事件.");
  if (ZombieSpawner* spawner = spawner_.get()) spawner->OnWaveStart.Unsubscribe(subscription_);
  subscription_ = 0;
}

void Yangguanggu::ResetSpawnCount() { currentSpawnCount = 0; }

void Yangguanggu::HandleWaveStart() { currentSpawnCount = 0; }

void Yangguanggu::OnTriggerEnter2D(Collider2D* other) {
  if (!isActiveAndEnabled()) return;
  Projectile* shot = other->GetComponent<Projectile>();
  if (!shot || shot->ended() || shot->derived()) return;
  // With gaLv at 0.25, draws up to 0.25 convert: about one shot in four.
  const float r = Random::value();
  // A draw of exactly 0 would pass "r <= gaLv" for a chance of 0; without a pickup the shot flies on.
  if (!(gaLv > 0.0f) || r > gaLv || currentSpawnCount >= spawnLimit || !prefabToInstantiate) return;
  // Ends the shot first, so that another plant it touches in this frame sees ended() and leaves
  // it.
  shot->DestroyProjectile();
  Instantiate(prefabToInstantiate.get(), transform()->position(), 0.0f);
  ++currentSpawnCount;
  ++RunStatistics::Current().shotsConverted;
}

}  // namespace fr
