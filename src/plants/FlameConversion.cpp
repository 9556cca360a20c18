/*
 * Swaps a shot in flight for its flame version. BuildFlameMap turns the configured pairs into a
 * lookup by code, and ConvertToFlame uses it to create the flame projectile, hand over the flight
 * state through CopyProjectileProperties, raise the damage and end the old shot.
 */
#include "plants/FlameConversion.h"

#include "plants/Damage.h"
#include "plants/Plantsx.h"
#include "plants/Projectile.h"
#include "platform/core/World.h"
#include "shared/RunStatistics.h"

namespace fr {

FlameMap BuildFlameMap(const std::vector<ProjectilePair>& pairs) {
  FlameMap map;
  for (const ProjectilePair& pair : pairs) {
    if (pair.normalProjectileCode.empty() || !pair.flameProjectile) continue;
    map[pair.normalProjectileCode] = pair.flameProjectile;
  }
  return map;
}

// Damage and code are left out, since they belong to the flame version itself. A flight field
// added to Projectile must be added here too, or the flame version keeps its template's value.
void CopyProjectileProperties(const Projectile& source, Projectile& target) {
  target.launchAngle = source.launchAngle;
  target.hasSetFlightDistance = source.hasSetFlightDistance;
  target.flightDistance = source.flightDistance;
  target.canKnockback = source.canKnockback;
  target.knockbackDistance = source.knockbackDistance;
  target.knockbackDuration = source.knockbackDuration;
  target.lifeTime = source.lifeTime;
  target.speed = source.speed;
  target.isTracking = source.isTracking;
  target.direction = source.direction;
  target.maxTurnAngle = source.maxTurnAngle;
  target.useProjectileArc = source.useProjectileArc;
  target.rotationSpeed = source.rotationSpeed;
  target.canPenetrate = source.canPenetrate;
  target.penetrationProbability = source.penetrationProbability;
  target.targetRow = source.targetRow;
  target.initialPos = source.initialPos;
  target.a = source.a;
  target.b = source.b;
  target.traveledDistance = source.traveledDistance;
  target.shadowPrefab = source.shadowPrefab;
  target.startTime = source.startTime;
  target.totalTime = source.totalTime;
  target.targetPosition = source.targetPosition;
}

Projectile* ConvertToFlame(const FlameMap& map, bool arc, Projectile* shot, const Plantsx* plantsx) {
  // Flame versions are marked, so a map that names one cannot start a chain of conversions (a flame shot is
  // born inside the stump that made it), each raising the damage again.
  if (!shot || shot->ended() || shot->derived() || shot->useProjectileArc != arc) return nullptr;
  const auto found = map.find(shot->code);
  if (found == map.end() || !found->second) return nullptr;
  const auto* flameTemplate = found->second->GetComponent<Projectile>();
  if (!flameTemplate) return nullptr;  // the old shot flies on
  Transform* at = shot->transform();
  Projectile* flame = Instantiate(flameTemplate, at->position(), at->rotation());
  if (!flame) return nullptr;
  CopyProjectileProperties(*shot, *flame);
  // An attack of 20 gives a factor of 1.5, so a shot of 25 becomes 37 after truncation. Without a
  // converter the template's own damage stays.
  if (plantsx) flame->damage = ScaleDamage(static_cast<float>(plantsx->attackPower) * 0.025f + 1.0f, shot->damage);
  flame->MarkDerived();
  ++RunStatistics::Current().shotsConverted;
  // The old shot ends last, once its state has been copied; every earlier return leaves it flying.
  shot->DestroyProjectile();
  return flame;
}

}  // namespace fr
