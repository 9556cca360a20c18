/*
 * Start builds the lookup map once from the pair list, and the trigger offers whatever enters to
 * ConvertToFlame, which accepts null for colliders that carry no projectile.
 */
#include "plants/Ldh.h"

#include "plants/Plantsx.h"
#include "plants/Projectile.h"
#include "platform/physics/Collider2D.h"

namespace fr {

FR_REGISTER_COMPONENT(Ldh);

void Ldh::Fields(FieldVisitor& v) {
  Field(v, "plantsx", plantsx);
  Field(v, "projectilePairs", projectilePairs);
}

void Ldh::Start() { projectileToFlameProjectileMap = BuildFlameMap(projectilePairs); }

void Ldh::OnTriggerEnter2D(Collider2D* other) {
  if (!isActiveAndEnabled()) return;
  ConvertToFlame(projectileToFlameProjectileMap, /*arc=*/true, other->GetComponent<Projectile>(), plantsx.get());
}

}  // namespace fr
