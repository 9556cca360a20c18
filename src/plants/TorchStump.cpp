/*
 * Builds the flame lookup once at Start, so later edits to projectilePairs go unnoticed, and
 * passes what touches the trigger to ConvertToFlame.
 */
#include "plants/TorchStump.h"

#include "plants/Plantsx.h"
#include "plants/Projectile.h"
#include "platform/physics/Collider2D.h"

namespace fr {

FR_REGISTER_COMPONENT(TorchStump);

void TorchStump::Fields(FieldVisitor& v) {
  Field(v, "plantsx", plantsx);
  Field(v, "projectilePairs", projectilePairs);
}

void TorchStump::Start() { projectileToFlameProjectileMap = BuildFlameMap(projectilePairs); }

void TorchStump::OnTriggerEnter2D(Collider2D* other) {
  // Keeps a disabled stump from converting shots that touch it.
  if (!isActiveAndEnabled()) return;
  ConvertToFlame(projectileToFlameProjectileMap, /*arc=*/false, other->GetComponent<Projectile>(), plantsx.get());
}

}  // namespace fr
