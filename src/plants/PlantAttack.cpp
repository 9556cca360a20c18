/*
 * Runs the attack cycle from target search to spawned shot. Enabling the plant waits one
 * attackCooldown and then starts AttackRoutine, which searches and, on a find, only sets the Shoot
 * flag. The shot itself waits until OnShootAnimationComplete is called through its bound name;
 * that clears the flag and starts ShootProjectiles. Damage, critical chance and aim are therefore
 * worked out when the shot leaves, not when the target was seen. Plantsx supplies the stats and
 * changes some of the switches as bonds come and go.
 */
#include "plants/PlantAttack.h"

#include <cmath>

#include "plants/Damage.h"
#include "plants/LineProjectile.h"
#include "plants/NearestZombie.h"
#include "plants/PlantHealth.h"
#include "plants/Plantsx.h"
#include "plants/Projectile.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"
#include "shared/RunStatistics.h"
#include "waves/Zombie.h"
#include "waves/ZombieHealth.h"
#include "waves/ZombieRoster.h"

namespace fr {

namespace {
// The names are turned into ids once; the animator's parameters must be called exactly this for
// the flags to have an effect.
const int kShoot = Animator::ParameterId("Shoot");
const int kBoom = Animator::ParameterId("Boom");
const int kSpeed = Animator::ParameterId("Speed");

Vector2 Heading(float degrees) {
  const float rad = degrees * Mathf::Deg2Rad;
  return {std::cos(rad), std::sin(rad)};
}
}  // namespace

FR_REGISTER_COMPONENT(PlantAttack);

void PlantAttack::Fields(FieldVisitor& v) {
  Field(v, "hasSetFlightDistance", hasSetFlightDistance);
  Field(v, "attackCooldown", attackCooldown);
  Field(v, "projectilePrefab", projectilePrefab);
  Field(v, "firePoint", firePoint);
  Field(v, "rayOrigin", rayOrigin);
  Field(v, "damageIncreasePerUnit", damageIncreasePerUnit);
  Field(v, "useProjectileArc", useProjectileArc);
  Field(v, "attackLines", attackLines);
  Field(v, "lineLength", lineLength);
  Field(v, "circularTracking", circularTracking);
  Field(v, "hasExtraProjectiles", hasExtraProjectiles);
  Field(v, "extraProjectileProbability", extraProjectileProbability);
  Field(v, "projectilesPerAttack", projectilesPerAttack);
  Field(v, "projectileInterval", projectileInterval);
  Field(v, "canPenetrate", canPenetrate);
  Field(v, "penetrationProbability", penetrationProbability);
  Field(v, "hasAlternativeProjectile", hasAlternativeProjectile);
  Field(v, "alternativeProjectileProbability", alternativeProjectileProbability);
  Field(v, "alternativeProjectilePrefab", alternativeProjectilePrefab);
  Field(v, "coun", coun);
  Field(v, "attackCount", attackCount);
  Field(v, "attackThreshold", attackThreshold);
}

void PlantAttack::Methods(MethodBinder& m) {
  m.Method("OnShootAnimationComplete", &PlantAttack::OnShootAnimationComplete);
  m.Method("OnAttackThresholdReached", &PlantAttack::OnAttackThresholdReached);
}

std::string PlantAttack::CheckContent(const ProjectSettings& project) const { return LayerMask::CheckDeclared(project, {"Zombie"}); }

// A plant without an AttackListener logs an error but still attacks; it just has no items to
// notify.
void PlantAttack::Awake() {
  zombieMask_ = LayerMask::GetMask("Zombie");
  equipmentManager.Reset(GetComponent<AttackListener>());
  if (!equipmentManager) Log::Error("No EquipmentManager found on this plant.");
}

// Each enabling waits a full cooldown before the first search. The handle is kept so that
// disabling during this wait cancels it.
void PlantAttack::OnEnable() { startDelay_ = StartCoroutine(StartAttackWithDelay()); }

void PlantAttack::OnDisable() { StopAttackRoutine(); }

void PlantAttack::Start() {
  attackLineLength = lineLength;
  plantAttributes.Reset(GetComponent<Plantsx>());
  animator.Reset(GetComponent<Animator>());
}

// The casts use attackLineLength, a working copy of lineLength. Refreshing it every frame lets a
// bond's change of lineLength take effect, and overwrites whatever was written to the copy
// directly.
void PlantAttack::Update() { attackLineLength = lineLength; }

void PlantAttack::RemoveAttackLine(int index) {
  if (index >= 0 && index < static_cast<int>(attackLines.size())) attackLines.erase(attackLines.begin() + index);
}

void PlantAttack::StartAttackRoutine() {
  // A second cycle beside the first would double the plant's attacks.
  if (attackCycle_.IsRunning()) return;
  attackCycle_ = StartCoroutine(AttackRoutine());
}

// Both handles are stopped because either the first wait or the cycle itself may be active.
// ShootProjectiles keeps no handle, so a volley series already begun is not stopped here.
void PlantAttack::StopAttackRoutine() {
  if (attackCycle_.IsRunning()) StopCoroutine(attackCycle_);
  if (startDelay_.IsRunning()) StopCoroutine(startDelay_);
  attackCycle_ = Coroutine();
  startDelay_ = Coroutine();
}

Routine PlantAttack::StartAttackWithDelay() {
  co_await WaitForSeconds{attackCooldown};
  StartAttackRoutine();
}

// Each 0.1 of attack speed above 1 takes 0.15 s off the cooldown: 3 s at speed 1.4 becomes 2.4 s,
// and at speed 3 it reaches 0. Speeds below 1 lengthen it. Callers should use the returned value,
// which is never negative; the field holds the value before that limit.
float PlantAttack::CalculateActualCooldown() {
  const float speed = plantAttributes ? plantAttributes->attackSpeed : 1.0f;
  actualCooldown = attackCooldown - 1.5f * (speed - 1.0f);
  return std::max(actualCooldown, 0.0f);
}

Routine PlantAttack::AttackRoutine() {
  while (true) {
    UpdateAnimationSpeedMultiplier();
    if (ShouldAttack()) {
      PerformAttack();
      const float wait = CalculateActualCooldown();
      // With no wait left the loop must still give up the frame, or it would spin without ever
      // returning control.
      if (wait > 0.0f) co_await WaitForSeconds{wait};
      else co_await NextFrame{};
    } else {
      // Without a target the next search comes 1.5 s later, so a zombie that has just walked in
      // may go unnoticed for that long.
      co_await WaitForSeconds{1.5f};
    }
  }
}

// While a cooldown remains, speed shortens the wait and the animation plays at 1. Once the wait is
// used up, the extra speed goes into the animation: a 3 s cooldown at speed 4 leaves no wait and
// gives 1 + (4 - 2) / 1.5, about 2.33.
void PlantAttack::UpdateAnimationSpeedMultiplier() {
  if (!animator) return;
  const float cooldown = CalculateActualCooldown();
  const float speed = plantAttributes ? plantAttributes->attackSpeed : 1.0f;
  animator->SetFloat(kSpeed, cooldown > 0.0f ? 1.0f : 1.0f + std::max(speed - attackCooldown / 1.5f, 0.0f) / 1.5f);
}

Vector2 PlantAttack::RayOrigin() const { return rayOrigin ? Vector2(rayOrigin->position()) : Vector2(transform()->position()); }

Vector2 PlantAttack::FirePoint() const { return firePoint ? Vector2(firePoint->position()) : Vector2(transform()->position()); }

// Answers only whether something is in reach, so the first zombie found is enough, even if another
// is nearer. Lines are tried in list order, then the circle if tracking. The target fields are
// cleared first, so after a failed search they are empty rather than left over from the last one.
bool PlantAttack::ShouldAttack() {
  detectedTarget.Reset();
  detectedTargetHealth.Reset();
  for (const AttackLine& line : attackLines) {
    const RaycastHit2D hit = Physics2D::Raycast(RayOrigin(), Heading(line.angle), attackLineLength, zombieMask_);
    if (!hit) continue;
    if (Zombie* z = hit.collider->GetComponent<Zombie>()) {
      detectedTarget.Reset(z);
      detectedTargetHealth.Reset(z->GetComponent<ZombieHealth>());
      return true;
    }
  }
  if (circularTracking) {
    for (Collider2D* c : ZombieRoster::Current().InCircle(RayOrigin(), attackLineLength, zombieMask_)) {
      if (Zombie* z = c->GetComponent<Zombie>()) {
        detectedTarget.Reset(z);
        detectedTargetHealth.Reset(z->GetComponent<ZombieHealth>());
        return true;
      }
    }
  }
  return false;
}

void PlantAttack::PerformAttack() {
  if (animator) animator->SetBool(kShoot, true);
}

// One call stands for one finished attack, however many projectiles follow. Life steal and the
// item notice therefore happen once per attack and do not depend on a hit.
void PlantAttack::OnShootAnimationComplete() {
  if (animator) animator->SetBool(kShoot, false);
  StartCoroutine(ShootProjectiles());
  if (equipmentManager) equipmentManager->NotifyAllItemsOfAttack();
  if (auto* health = GetComponent<PlantHealth>()) health->StealLife();
  if (coun) {
    ++attackCount;
    if (attackCount >= attackThreshold) OnAttackThresholdReached();
  }
}

// With a threshold of 5, the fifth counted attack sets Boom and counting starts again from 0. The
// method is also bound by name; called with coun off, it only resets the count.
void PlantAttack::OnAttackThresholdReached() {
  if (coun && animator) animator->SetBool(kBoom, true);
  attackCount = 0;
}

Routine PlantAttack::ShootProjectiles() {
  int total = 1;
  // One roll decides for the whole attack. With projectilesPerAttack 2 a success gives three
  // volleys, and each fires once per attack line, so two lines make six shots.
  if (hasExtraProjectiles && Random::value() < extraProjectileProbability) total += projectilesPerAttack;
  for (int i = 0; i < total; ++i) {
    const std::vector<AttackLine> lines = attackLines;  // re-read for every volley
    for (const AttackLine& line : lines) {
      if (!projectilePrefab) continue;
      if (projectilePrefab->GetComponent<LineProjectile>()) {
        ShootLineProjectile(FirePoint());  // aims by itself: the line's angle is not used
        continue;
      }
      ShootProjectile(FirePoint(), Heading(line.angle), projectilePrefab.get(), circularTracking, line.angle);
    }
    // The pause lies between volleys only, not after the last.
    if (i < total - 1) co_await WaitForSeconds{projectileInterval};
  }
}

void PlantAttack::ShootProjectile(Vector2 origin, Vector2 direction, GameObject* prefab, bool isTracking, float launchAngle) {
  // The ray starts at the ray origin, while the shot appears at the fire point; distance and row
  // are thus measured from where the plant looks, not from its muzzle.
  const RaycastHit2D hit = Physics2D::Raycast(RayOrigin(), direction, attackLineLength, zombieMask_);
  Zombie* zombie = hit ? hit.collider->GetComponent<Zombie>() : nullptr;
  Vector2 landing = hit.point;
  // A tracking lobber with nothing on its line lobs at the nearest zombie, in whichever row.
  if (useProjectileArc && circularTracking && !zombie) {
    if (Transform* nearest = FindNearestTarget(RayOrigin())) {
      zombie = nearest->GetComponent<Zombie>();
      landing = nearest->position();
    }
  }
  const int row = zombie ? zombie->pos_row : -1;
  // With nothing hit by the ray, the full line length counts as the distance for the damage.
  const float distance = hit ? hit.distance : attackLineLength;
  // A critical hit requires plantAttributes, which is why the multiplier can be read further down
  // without another null check.
  const bool crit = plantAttributes && Random::value() < plantAttributes->criticalRate;
  // The replacement is rolled per projectile and changes only the prefab; damage and critical roll
  // are the same for both kinds.
  if (hasAlternativeProjectile && alternativeProjectilePrefab && Random::value() < alternativeProjectileProbability) {
    prefab = alternativeProjectilePrefab.get();
  }
  GameObject* copy = Instantiate(prefab, Vector3{origin.x, origin.y, 0.0f}, 0.0f);
  ++RunStatistics::Current().shotsFired;
  auto* projectile = copy->GetComponent<Projectile>();
  // A direction of almost no length becomes the zero vector instead of being divided by its
  // length.
  const Vector2 unit = direction.magnitude() > 0.00001f ? direction.normalized() : Vector2{};
  if (projectile) {
    const int attack = plantAttributes ? plantAttributes->attackPower : 0;
    const int power = crit ? ScaleDamage(plantAttributes->criticalDamageMultiplier, attack) : attack;
    const int damage = DistanceDamage(distance, damageIncreasePerUnit, power);
    // A lob flies its arc to where it was aimed: steering it as well would fight the arc.
    InitializeProjectile(*projectile, damage, !useProjectileArc && (isTracking || circularTracking), unit, launchAngle);
    if (crit) copy->transform()->SetLocalScale(copy->transform()->localScale() * 1.2f);
    // Only a lob with a target gets a landing point and row. A straight shot gets its velocity
    // below from its own speed, so an alternative prefab flies at its own pace.
    if (useProjectileArc && zombie) projectile->InitializeProjectile(Vector3{landing.x, landing.y, 0.0f}, row);
    if (!useProjectileArc) {
      if (auto* body = copy->GetComponent<Rigidbody2D>()) body->SetVelocity(unit * projectile->speed);
    }
  }
}

void PlantAttack::InitializeProjectile(Projectile& p, int damage, bool isTracking, Vector2 direction, float launchAngle) {
  p.damage = damage;
  p.direction = direction;
  p.isTracking = isTracking;
  p.useProjectileArc = useProjectileArc;
  p.hasSetFlightDistance = hasSetFlightDistance;
  p.launchAngle = launchAngle;
  p.flightDistance = attackLineLength;
  // Penetration is only ever switched on here: when the plant lacks it, the prefab keeps its own
  // setting.
  if (canPenetrate) {
    p.canPenetrate = true;
    p.penetrationProbability = penetrationProbability;
  }
}

Transform* PlantAttack::FindNearestTarget(Vector2 origin) const {
  Collider2D* nearest = NearestZombie(origin, attackLineLength, zombieMask_);
  return nearest ? nearest->transform() : nullptr;
}

// Gives degrees from the positive x axis, between -180 and 180: a target 3 right and 3 up is at
// 45.
float PlantAttack::CalculateAngleToTarget(Vector2 origin, Vector2 targetPosition) {
  return std::atan2(targetPosition.y - origin.y, targetPosition.x - origin.x) * Mathf::Rad2Deg;
}

// No critical roll is made here, because LineProjectile rolls for each zombie it strikes. While
// tracking, the angle points at the nearest zombie in reach; with none there, it stays at the
// default of 0.
void PlantAttack::ShootLineProjectile(Vector2 origin) {
  float angle = GetDefaultAttackAngle();
  if (circularTracking) {
    if (Transform* target = FindNearestTarget(origin)) angle = CalculateAngleToTarget(origin, target->position());
  }
  GameObject* copy = Instantiate(projectilePrefab.get(), Vector3{origin.x, origin.y, 0.0f}, angle);
  ++RunStatistics::Current().shotsFired;
  auto* line = copy->GetComponent<LineProjectile>();
  if (!line) return;
  const RaycastHit2D hit = Physics2D::Raycast(RayOrigin(), Heading(angle), attackLineLength, zombieMask_);
  const float distance = hit ? hit.distance : attackLineLength;
  Log::Info("Raycast Result: Hit: {0}, Distance to Target: {1}", static_cast<bool>(hit), distance);
  line->lineLength = attackLineLength;
  const int attack = plantAttributes ? plantAttributes->attackPower : 0;
  // The distance to the first zombie along the angle sets one damage value, used for everyone on
  // the line.
  line->damage = DistanceDamage(distance, damageIncreasePerUnit, attack);
  Log::Info("Base Damage: {0}, Damage Increase Per Unit: {1}, Distance: {2}, Damage Increase Percentage: {3}, Total Damage: {4}", attack,
            damageIncreasePerUnit, distance, distance * damageIncreasePerUnit, line->damage);
  if (circularTracking) line->isTracking = true;
  line->angle = circularTracking ? angle : 0.0f;
}

}  // namespace fr
