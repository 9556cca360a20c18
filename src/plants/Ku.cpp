/*
 * Fires one projectile per Kuz call, with damage taken from the plant's current attack, and lets
 * Gxgs ask the plant's eyes to update the speed share.
 */
#include "plants/Ku.h"

#include "plants/Damage.h"
#include "plants/Dxgjb.h"
#include "plants/Plantsx.h"
#include "plants/Projectile.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "shared/RunStatistics.h"

namespace fr {

FR_REGISTER_COMPONENT(Ku);

void Ku::Fields(FieldVisitor& v) {
  Field(v, "projectilePrefab", projectilePrefab);
  Field(v, "plantsxScript", plantsxScript);
}

void Ku::Methods(MethodBinder& m) {
  m.Method("Gxgs", &Ku::Gxgs);
  m.Method("Kuz", &Ku::Kuz);
}

void Ku::Gxgs() {
  Transform* eyes = transform()->Find("Shexian");
  // Without the child or its component the call does nothing and the speed stays as it is.
  if (auto* check = eyes ? eyes->GetComponent<Dxgjb>() : nullptr) check->CheckForNearbyZombies();
}

void Ku::Kuz() {
  if (!plantsxScript) return;
  const bool crit = Random::value() < plantsxScript->criticalRate;
  if (!projectilePrefab) return;
  GameObject* copy = Instantiate(projectilePrefab.get(), transform()->position(), 0.0f);
  ++RunStatistics::Current().shotsFired;
  if (auto* projectile = copy->GetComponent<Projectile>()) {
    const int attack = plantsxScript->attackPower;
    // A critical multiplier of 1.5 on an attack of 25 gives 37, as the fraction is cut off.
    projectile->damage = crit ? ScaleDamage(plantsxScript->criticalDamageMultiplier, attack) : attack;
  }
}

}  // namespace fr
