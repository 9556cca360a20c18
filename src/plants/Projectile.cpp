/*
 * Moves a shot, lands its hits and ends it. An arc shot needs InitializeProjectile, which fixes
 * the curve and its clock, and Update then places it directly from the elapsed time. A straight
 * shot gets its velocity from `direction` in Update, and for a homing one FixedUpdate turns that
 * same `direction` a little each physics step. Lifetime, distance, landing and a hit that does not
 * pierce lead to DestroyProjectile, whose `ended_` flag makes later calls in the frame harmless.
 */
#include "plants/Projectile.h"

#include <cmath>
#include <limits>

#include "plants/Damage.h"
#include "plants/HitEffects.h"
#include "plants/NearestZombie.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "shared/AudioManager.h"
#include "shared/RunStatistics.h"
#include "waves/Zombie.h"
#include "waves/ZombieHealth.h"

namespace fr {

FR_REGISTER_COMPONENT(Projectile);
FR_REGISTER_COMPONENT(RandomProjectileSound);

// What a flight works out for itself, such as initialPos, a and b, is not listed:
// InitializeProjectile sets it.
void Projectile::Fields(FieldVisitor& v) {
  Field(v, "code", code);
  Field(v, "launchAngle", launchAngle);
  Field(v, "hasSetFlightDistance", hasSetFlightDistance);
  Field(v, "flightDistance", flightDistance);
  Field(v, "canKnockback", canKnockback);
  Field(v, "knockbackDistance", knockbackDistance);
  Field(v, "knockbackDuration", knockbackDuration);
  Field(v, "zombieEffect", zombieEffect);
  Field(v, "lifeTime", lifeTime);
  Field(v, "speed", speed);
  Field(v, "damage", damage);
  Field(v, "damageMultiplier", damageMultiplier);
  Field(v, "isTracking", isTracking);
  Field(v, "direction", direction);
  Field(v, "maxTurnAngle", maxTurnAngle);
  Field(v, "trackingDelay", trackingDelay);
  Field(v, "hitEffect", hitEffect);
  Field(v, "useProjectileArc", useProjectileArc);
  Field(v, "rotationSpeed", rotationSpeed);
  Field(v, "canPenetrate", canPenetrate);
  Field(v, "penetrationProbability", penetrationProbability);
  Field(v, "shadowPrefab", shadowPrefab);
  Field(v, "shadowYOffset", shadowYOffset);
  Field(v, "spawnAnotherProjectileOnDestroy", spawnAnotherProjectileOnDestroy);
  Field(v, "secondaryProjectilePrefab", secondaryProjectilePrefab);
  Field(v, "hitSound1", hitSound1);
  Field(v, "hitSound2", hitSound2);
}

// Start schedules the end of the lifetime under this name, so the two strings must stay the same.
void Projectile::Methods(MethodBinder& m) { m.Method("DestroyProjectile", &Projectile::DestroyProjectile); }

// The same time for each distance, so a farther target means a faster shot: 10 units across take
// 1.25 s, and so do 5.
float Projectile::CalculateTotalFlightTime(Vector3, Vector3) { return 1.25f; }

std::string Projectile::CheckContent(const ProjectSettings& project) const { return LayerMask::CheckDeclared(project, {"Zombie"}); }

void Projectile::Awake() { zombieMask_ = LayerMask::GetMask("Zombie"); }

void Projectile::Start() {
  audioManager.Reset(AudioManager::Instance());
  rb.Reset(GetComponent<Rigidbody2D>());
  trackingTimer = 0.0f;
  Invoke("DestroyProjectile", lifeTime);
  transform()->SetRotation(launchAngle);
  if (shadowPrefab) {
    shadowInstance.Reset(Instantiate(shadowPrefab.get(), transform()->position() + Vector3{0, shadowYOffset, 0}, 0.0f));
  }
}

// The start position must be stored first, because the curve is computed from it. The flight clock
// starts at this call, not in Start.
void Projectile::InitializeProjectile(Vector3 target, int row) {
  initialPos = transform()->position();
  targetRow = row;
  targetPosition = target;
  CalculateParabolaParameters(target);
}

void Projectile::CalculateParabolaParameters(Vector3 target) {
  const Vector3 aim{target.x - 0.4f, target.y, target.z};
  // Half the distance to a point 0.4 short of the target, which is where the curve peaks. With the
  // aim 10 units away on level ground h = 5, a = -0.132 and b = 1.32: the shot is 3.3 above its
  // start at dx = 5 and level with it again at dx = 10.
  const float h = Vector3::Distance(initialPos, aim) * 0.5f;
  // A target on the start point would give no arc: keep the projectile where it is (a = b = 0).
  a = h > 1e-6f ? -3.3f / (h * h) : 0.0f;
  b = -2.0f * a * h;
  startTime = Time::time();
  totalTime = CalculateTotalFlightTime(initialPos, target);
}

void Projectile::Update() {
  // Ending the shot does not leave Update; the rest of the frame still runs, and `ended_` absorbs
  // a second call further down.
  if (hasSetFlightDistance && traveledDistance >= flightDistance) DestroyProjectile();
  if (isTracking && trackingTimer < trackingDelay) trackingTimer += Time::deltaTime();
  if (useProjectileArc) {
    // No target was ever given (total time 0): the division is infinite and the shot bursts at once.
    float t = totalTime > 0.0f ? (Time::time() - startTime) / totalTime : std::numeric_limits<float>::infinity();
    if (t >= 1.2f) {
      PlayHitEffect();
      PlayHitSound();
      DestroyProjectile();
      // The code below still uses t this frame. An infinite t times a zero distance would give a
      // NaN position, so it is capped.
      t = 1.2f;
    }
    const float dx = t * (targetPosition.x - initialPos.x);
    if (shadowInstance) {
      const Vector3 s = shadowInstance->transform()->position();
      // Takes x from the shot but keeps its own y, so the shadow slides along the ground while the
      // shot rises and falls.
      shadowInstance->transform()->SetPosition({initialPos.x + dx, s.y, 0.0f});
    }
    const float y = initialPos.y + b * dx + a * dx * dx;
    // More than 1 below the start counts as landed. On level ground that usually comes soon after
    // t = 1, before the limit of 1.2 (1.5 s) is reached.
    if (y < initialPos.y - 1.0f) {
      PlayHitEffect();
      PlayHitSound();
      DestroyProjectile();
    } else {
      transform()->SetPosition({initialPos.x + dx, y, initialPos.z});
    }
    transform()->SetRotation(transform()->rotation() + rotationSpeed * Time::deltaTime());
  } else {
    if (rb) rb->SetVelocity(direction * speed);
    if (shadowInstance) {
      const Vector3 p = transform()->position();
      shadowInstance->transform()->SetPosition({p.x, p.y - 0.5f, 0.0f});
    }
  }
  // Measured from the body's velocity, so flightDistance is checked against it at the top of the
  // next Update.
  if (rb) traveledDistance += rb->velocity().magnitude() * Time::deltaTime();
}

// Turns `direction` towards the nearest zombie by at most maxTurnAngle degrees per second: at 90
// and a step of 0.02 s that is 1.8 degrees a step. The rotation keeps the vector's length, which
// also scales the speed in Update.
void Projectile::FixedUpdate() {
  if (!isTracking || trackingTimer < trackingDelay) return;
  FindClosestTarget();
  if (!closestTarget) return;
  const Vector2 here = transform()->position();
  const Vector2 to = Vector2(closestTarget->transform()->position()) - here;
  const Vector2 u = to.magnitude() > 0.00001f ? to.normalized() : Vector2{};
  const float lengths = direction.magnitude() * u.magnitude();
  float turn = 0.0f;
  if (lengths >= 1e-15f) {
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. acos has
    // no sign; the cross product below makes a clockwise turn negative.
    turn = std::acos(Mathf::Clamp(Vector2::Dot(direction, u) / lengths, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    if (direction.x * u.y - direction.y * u.x < 0.0f) turn = -turn;
  }
  const float limit = maxTurnAngle * Time::fixedDeltaTime();
  turn = Mathf::Clamp(turn, -limit, limit);
  const float rad = turn * Mathf::Deg2Rad;
  direction = Vector2{direction.x * std::cos(rad) - direction.y * std::sin(rad), direction.x * std::sin(rad) + direction.y * std::cos(rad)};
  const float angle = std::atan2(direction.y, direction.x) * Mathf::Rad2Deg;
  if (rb) rb->SetRotation(angle);
}

void Projectile::FindClosestTarget() { closestTarget.Reset(NearestZombie(transform()->position(), 100.0f, zombieMask_)); }

void Projectile::OnTriggerEnter2D(Collider2D* other) {
  if (ended_ || !other->CompareTag("Zombie")) return;
  Zombie* zombie = other->GetComponent<Zombie>();
  ZombieHealth* health = other->GetComponent<ZombieHealth>();
  const int dealt = ScaleDamage(damageMultiplier, damage);
  if (useProjectileArc) {
    // An arc shot passes over zombies of other rows and flies on; a straight one hits whichever
    // zombie it touches.
    if (!zombie || zombie->pos_row != targetRow || !health) return;
    health->TakeDamage(dealt);
    RunStatistics::Current().damageDealt += dealt;
    Log::Info("Projectile Damage: {0} (Base: {1},, Multiplier: {2})", dealt, damage, damageMultiplier);
  } else {
    if (!health) return;
    health->TakeDamage(dealt);
    RunStatistics::Current().damageDealt += dealt;
  }
  PlayHitEffect();
  PlayHitSound();
  ApplyZombieEffect(zombie, zombieEffect);
  HandleKnockback(zombie);
  // Drawn after the damage is dealt, so a piercing shot has hurt this zombie and can hit the next.
  // At 0.2 about one hit in five flies on.
  if (canPenetrate && Random::value() < penetrationProbability) return;
  DestroyProjectile();
}

void Projectile::HandleKnockback(Zombie* zombie) {
  if (!canKnockback || !zombie) return;
  PushZombie(*zombie, zombie->isLaunched ? knockbackDistance + kLaunchedKnockbackBonus : knockbackDistance, knockbackDuration);
}

void Projectile::PlayHitEffect() {
  if (!hitEffect) return;
  GameObject* effect = Instantiate(hitEffect.get(), transform()->position(), 0.0f);
  Destroy(effect, 0.25f);
}

void Projectile::PlayHitSound() {
  if ((!hitSound1 && !hitSound2) || !audioManager) return;
  // With just one of the two sounds set, about half the hits are silent.
  const AudioClip* clip = Random::value() < 0.5f ? hitSound1 : hitSound2;
  if (clip) audioManager->PlaySound(clip, 1.0f);
}

void Projectile::DestroyProjectile() {
  if (ended_) return;
  ended_ = true;
  if (spawnAnotherProjectileOnDestroy && secondaryProjectilePrefab) {
    GameObject* second = Instantiate(secondaryProjectilePrefab.get(), transform()->position(), 0.0f);
    if (auto* p = second->GetComponent<Projectile>()) {
      // Half the base damage, rounded down but at least 1: 5 gives 2, and 1 gives 1. The
      // multiplier is not passed on.
      p->damage = std::max(1, damage / 2);
      p->MarkDerived();
    }
  }
  // Drops the lifetime call that Start scheduled, which is still pending when a hit ends the shot
  // early.
  CancelInvoke();
  Destroy(gameObject());
  if (shadowInstance) Destroy(shadowInstance.get());
}

void RandomProjectileSound::Fields(FieldVisitor& v) { Field(v, "projectileSounds", projectileSounds); }

// The audio manager must be in place before Start, which plays the sound at once.
void RandomProjectileSound::Awake() { audioSource.Reset(AudioManager::Instance()); }

void RandomProjectileSound::PlayRandomSound() {
  const AudioClip* clip = AudioManager::RandomClip(projectileSounds);
  if (clip && audioSource) audioSource->PlaySound(clip, 1.0f);
}

}  // namespace fr
