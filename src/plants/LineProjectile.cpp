/*
 * Resolves a whole line attack in Start: the visual is created, every zombie on the line is
 * damaged, and only then does the coroutine sweep the visual. The sweep is for show, since hits do
 * not wait for it to reach anyone. PlantAttack fills in damage, angle and length right after
 * creating the copy, so those values must be in place before Start runs. The coroutine also ends
 * the object's life, after the sweep and a further wait.
 */
#include "plants/LineProjectile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plants/HitEffects.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"
#include "shared/RunStatistics.h"
#include "waves/Zombie.h"
#include "waves/ZombieHealth.h"

namespace fr {

FR_REGISTER_COMPONENT(LineProjectile);

namespace {
// How long the attack stays after its visual has swept the line: time for the delayed pushes to begin.
constexpr float kLinger = 1.5f;
// Seconds the visual needs from origin to end. Added to kLinger it gives the two seconds or so
// that the object lives.
constexpr float kSweep = 0.5f;
// A push from a line attack always takes one second.
constexpr float kKnockbackDuration = 1.0f;
}  // namespace

void LineProjectile::Fields(FieldVisitor& v) {
  Field(v, "lineLength", lineLength);
  Field(v, "damage", damage);
  Field(v, "beilu", beilu);
  Field(v, "knockbackDelay", knockbackDelay);
  Field(v, "canKnockback", canKnockback);
  Field(v, "isTracking", isTracking);
  Field(v, "angle", angle);
  Field(v, "visualEffectPrefab", visualEffectPrefab);
  Field(v, "zombieEffect", zombieEffect);
  Field(v, "knockbackDistance", knockbackDistance);
  Field(v, "criticalHitChance", criticalHitChance);
  Field(v, "criticalDamageMultiplier", criticalDamageMultiplier);
}

std::string LineProjectile::CheckContent(const ProjectSettings& project) const { return LayerMask::CheckDeclared(project, {"Zombie"}); }

void LineProjectile::Awake() { zombieMask_ = LayerMask::GetMask("Zombie"); }

// The visual has to exist before the coroutine starts, because the sweep loop ends at once when
// there is nothing to move.
void LineProjectile::Start() {
  CreateVisualEffect();
  PerformLineAttack();
  StartCoroutine(MoveAndDestroyVisualEffect(kSweep));
}

// The angle is in degrees from the positive x axis, while cos and sin take radians: 0 gives (1,
// 0), 90 gives about (0, 1).
Vector2 LineProjectile::Direction() const {
  const float rad = angle * Mathf::Deg2Rad;
  return {std::cos(rad), std::sin(rad)};
}

void LineProjectile::CreateVisualEffect() {
  if (!visualEffectPrefab) return;
  visualEffectInstance.Reset(Instantiate(visualEffectPrefab.get(), transform()->position(), angle));
}

void LineProjectile::PerformLineAttack() {
  // A zombie may carry several colliders on the layer: it is still struck once.
  std::vector<Ref<ZombieHealth>> struck;
  for (const RaycastHit2D& hit : Physics2D::RaycastAll(transform()->position(), Direction(), lineLength, zombieMask_)) {
    // Colliders on the layer without a ZombieHealth on the same object are passed over and do not
    // count as struck.
    ZombieHealth* health = hit.collider->GetComponent<ZombieHealth>();
    if (!health) continue;
    if (std::any_of(struck.begin(), struck.end(), [health](const Ref<ZombieHealth>& h) { return h.get() == health; })) continue;
    struck.emplace_back(health);
    Ref<Zombie> zombie(hit.collider->GetComponent<Zombie>());
    // Rolled inside the loop, so one zombie can take a critical hit while the next on the same
    // line does not.
    const bool critical = criticalHitChance > Random::value();
    // With damage 15, multiplier 2.5 and beilu 2, a critical hit is 37.5 floored to 37, then
    // doubled to 74; a normal hit deals 30.
    const int perHit = critical ? Mathf::FloorToInt(criticalDamageMultiplier * static_cast<float>(damage)) : damage;
    const int dealt = Mathf::SaturatingMul(beilu, perHit);
    health->TakeDamage(dealt);
    RunStatistics::Current().damageDealt += dealt;
    ApplyZombieEffect(zombie.get(), zombieEffect);
    HandleKnockback(zombie.get());
    Log::Info("LineProjectile Damage: {0} (Base: {1}, Critical Hit: {2})", dealt, damage, critical);
  }
}

// The zombie may be null even though its health was found, as the two components are looked up
// separately.
void LineProjectile::HandleKnockback(Zombie* zombie) {
  if (!canKnockback || !zombie) return;
  PushZombieLater(*zombie, knockbackDelay, knockbackDistance, kKnockbackDuration);
}

Routine LineProjectile::MoveAndDestroyVisualEffect(float duration) {
  const Vector3 here = transform()->position();
  const Vector3 origin{here.x, here.y, 0.0f};
  const Vector2 way = Direction() * lineLength;
  const Vector3 end{origin.x + way.x, origin.y + way.y, 0.0f};
  float elapsed = 0.0f;
  // With a length of 13 at angle 0, a sweep from x = 2 stands at x = 8.5 after 0.25 s. Without a
  // visual the loop is skipped and only the kLinger wait remains.
  while (elapsed < duration && visualEffectInstance) {
    visualEffectInstance->transform()->SetPosition(Vector3::Lerp(origin, end, Mathf::Clamp01(elapsed / duration)));
    elapsed += Time::deltaTime();
    co_await NextFrame{};
  }
  // The last pass of the loop still has elapsed below duration, so the visual is put exactly on
  // the end point here.
  if (visualEffectInstance) {
    visualEffectInstance->transform()->SetPosition(end);
    visualEffectInstance.Reset();  // the visual removes itself
  }
  co_await WaitForSeconds{kLinger};
  Destroy(gameObject());
}

}  // namespace fr
