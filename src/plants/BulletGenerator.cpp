/*
 * Finds the zombie with the most others close by and makes a bullet fall on the place where it
 * stands. SpawnBulletAtMostCrowdedZombie does the choosing in one call: it lists the zombies,
 * compares their neighbour counts and sets the bullet's damage from the plant's values at that
 * moment. The MoveBulletOverTime routine then carries the bullet down over the following frames
 * and bursts it. Start fetches the plant and the animator; without a plant the bullet carries
 * damage 0.
 */
#include "plants/BulletGenerator.h"

#include <cmath>

#include "plants/Damage.h"
#include "plants/Plantsx.h"
#include "plants/Projectile.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "waves/Zombie.h"

namespace fr {

FR_REGISTER_COMPONENT(BulletGenerator);

namespace {
const int kBoom = Animator::ParameterId("Boom");
constexpr float kNeighbourhood = 1.5f;  // half size of the square counted around a zombie
constexpr float kDropHeight = 10.0f;

// Lets the bullet fall to a point fixed when it was dropped, then bursts it there. It runs on the bullet,
// so it ends with it and never touches a bullet that is gone; a bullet without a projectile is removed.
Routine MoveBulletOverTime(Ref<GameObject> bullet, Vector3 targetPosition, float duration) {
  if (!bullet) co_return;
  const Vector3 start = bullet->transform()->position();
  float elapsed = 0.0f;
  // Time is added before the move, so the first step already leaves the start. With a duration of
  // 1.5 and 0.75 elapsed, the bullet has 5 of its 10 units left to fall. A duration of zero or
  // less skips the loop and bursts the bullet at once.
  while (elapsed < duration) {
    elapsed += Time::deltaTime();
    if (!bullet) co_return;
    bullet->transform()->SetPosition(Vector3::Lerp(start, targetPosition, duration > 0.0f ? Mathf::Clamp01(elapsed / duration) : 1.0f));
    co_await NextFrame{};
  }
  if (!bullet) co_return;
  bullet->transform()->SetPosition(targetPosition);
  if (auto* projectile = bullet->GetComponent<Projectile>()) projectile->DestroyProjectile();
  else Destroy(bullet.get());
}
}  // namespace

void BulletGenerator::Fields(FieldVisitor& v) {
  Field(v, "bulletPrefab", bulletPrefab);
  Field(v, "markerPrefab", markerPrefab);
  Field(v, "bulletLifeTime", bulletLifeTime);
}

void BulletGenerator::Methods(MethodBinder& m) {
  m.Method("SpawnBulletAtMostCrowdedZombie", &BulletGenerator::SpawnBulletAtMostCrowdedZombie);
}

void BulletGenerator::Start() {
  plantAttributes.Reset(GetComponent<Plantsx>());
  animator.Reset(GetComponent<Animator>());
}

bool BulletGenerator::IsWithinSquareRange(Vector2 center, Vector2 point, float halfSize) {
  return std::fabs(point.x - center.x) <= halfSize && std::fabs(point.y - center.y) <= halfSize;
}

std::vector<GameObject*> BulletGenerator::Zombies() {
  // A zombie's bite range carries the zombies' tag too: only the zombie itself counts.
  std::vector<GameObject*> zombies = GameObject::FindGameObjectsWithTag("Zombie");
  std::erase_if(zombies, [](const GameObject* o) { return !o->GetComponent<Zombie>(); });
  return zombies;
}

int BulletGenerator::CountNearbyZombies(const GameObject* targetZombie, const std::vector<GameObject*>& zombies) {
  const Vector2 center = targetZombie->transform()->position();
  int count = 0;
  for (const GameObject* other : zombies) {
    // The zombie itself is left out, so one that stands alone counts 0.
    if (other != targetZombie && IsWithinSquareRange(center, other->transform()->position(), kNeighbourhood)) ++count;
  }
  return count;
}

void BulletGenerator::SpawnBulletAtMostCrowdedZombie() {
  const float roll = Random::value();
  // Cleared ahead of the early returns, so the bool does not stay set when there is nothing to
  // hit.
  if (animator) animator->SetBool(kBoom, false);
  const std::vector<GameObject*> zombies = Zombies();
  if (zombies.empty()) {
    Log::Warning("No zombies found in the scene.");
    return;
  }
  GameObject* target = nullptr;
  // Starts below zero so that a lone zombie, with a count of 0, can still be chosen.
  int most = -1;
  for (GameObject* zombie : zombies) {
    const int count = CountNearbyZombies(zombie, zombies);
    // Only a higher count replaces the choice, so a tie keeps the earlier zombie: counts of 2, 3
    // and 3 pick the second one.
    if (count > most) {
      most = count;
      target = zombie;
    }
  }
  if (!target) {
    Log::Error("Failed to find a valid zombie for spawning a bullet.");
    return;
  }
  // The point is copied here and shared by marker and bullet; a zombie that walks on is not
  // followed.
  const Vector3 at = target->transform()->position();
  if (markerPrefab) Instantiate(markerPrefab.get(), at, 0.0f);
  if (!bulletPrefab) return;
  GameObject* bullet = Instantiate(bulletPrefab.get(), at + Vector3{0.0f, kDropHeight, 0.0f}, 0.0f);
  auto* projectile = bullet->GetComponent<Projectile>();
  if (projectile) {
    const int attack = plantAttributes ? plantAttributes->attackPower : 0;
    // At a rate of 0.25 a roll of 0.1 is critical and a roll of exactly 0.25 is not. Without a
    // plant there are no critical hits.
    const bool critical = plantAttributes && roll < plantAttributes->criticalRate;
    projectile->damage = critical ? ScaleDamage(plantAttributes->criticalDamageMultiplier, attack) : attack;
  }
  // A bullet without a projectile has no behaviour here to carry the routine, so this component
  // runs it instead.
  Behaviour* host = projectile ? static_cast<Behaviour*>(projectile) : this;
  host->StartCoroutine(MoveBulletOverTime(Ref<GameObject>(bullet), at, bulletLifeTime));
}

}  // namespace fr
