/*
 * Reacts to a collider entering the trap by hurting the zombie first and then applying the status
 * effect.
 */
#include "equipment/Whirlwind.h"

#include "plants/HitEffects.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "shared/RunStatistics.h"
#include "waves/Zombie.h"
#include "waves/ZombieHealth.h"

namespace fr {

FR_REGISTER_COMPONENT(Whirlwind);

void Whirlwind::Fields(FieldVisitor& v) {
  Field(v, "damage", damage);
  Field(v, "zombieEffect", zombieEffect);
}

void Whirlwind::OnTriggerEnter2D(Collider2D* other) {
  if (!other->CompareTag("Zombie")) return;
  if (auto* health = other->GetComponent<ZombieHealth>(); health && damage > 0) {
    health->TakeDamage(damage);
    RunStatistics::Current().damageDealt += damage;
  }
  // Stands outside the damage check, so a trap with zero damage still applies its effect.
  ApplyZombieEffect(other->GetComponent<Zombie>(), zombieEffect);
}

}  // namespace fr
