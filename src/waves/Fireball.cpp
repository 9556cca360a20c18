/*
 * Moves the fireball by frame time, damages living plants it enters and announces its end once.
 * Update and OnTriggerEnter2D both finish through Gone, which sets gone_ before raising
 * onDestroyed_, so OnDestroy stays silent for that removal and raises the event only when
 * something else removed the object.
 */
#include "waves/Fireball.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "shared/AudioManager.h"
#include "shared/Damageable.h"

namespace fr {

FR_REGISTER_COMPONENT(Fireball);

void Fireball::Fields(FieldVisitor& v) {
  Field(v, "speed", speed);
  Field(v, "damage", damage);
  Field(v, "burns", burns);
  Field(v, "endX", endX);
  Field(v, "burnSound", burnSound);
}

void Fireball::Update() {
  if (gone_) return;
  Vector3 p = transform()->position();
  p.x -= speed * Time::deltaTime();
  transform()->SetPosition(p);
  if (p.x <= endX) Gone();
}

void Fireball::OnTriggerEnter2D(Collider2D* other) {
  if (gone_) return;
  Damageable* plant = other->GetComponent<Damageable>();
  if (!plant || plant->IsDead()) return;
  // A plant with several colliders, or one entered again, is already in burned_ and costs neither
  // a second hit nor another of the burns.
  if (std::any_of(burned_.begin(), burned_.end(), [plant](const Ref<Damageable>& b) { return b.get() == plant; })) return;
  burned_.emplace_back(plant);
  plant->TakeDamage(damage);
  if (AudioManager* audio = burnSound ? AudioManager::Instance() : nullptr) audio->PlaySound(burnSound, 1.0f);
  if (static_cast<int>(burned_.size()) >= burns) Gone();
}

void Fireball::Gone() {
  gone_ = true;
  onDestroyed_.Raise();
  Destroy(gameObject());
}

void Fireball::OnDestroy() {
  if (gone_) return;
  gone_ = true;
  onDestroyed_.Raise();
}

}  // namespace fr
