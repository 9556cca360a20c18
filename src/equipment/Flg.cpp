/*
 * Answers each attack notice with a new projectile. Jieru stores the wearer whose attack power
 * sets the damage, so it has to run before the first attack.
 */
#include "equipment/Flg.h"

#include "equipment/Item.h"
#include "plants/Plantsx.h"
#include "plants/Projectile.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "shared/RunStatistics.h"

namespace fr {

FR_REGISTER_COMPONENT(Flg);

void Flg::Fields(FieldVisitor& v) {
  Field(v, "waterDropPrefab", waterDropPrefab);
  Field(v, "firePoint", firePoint);
  Field(v, "plantScript", plantScript);
  Field(v, "beiShu", beiShu);
}

void Flg::Jieru(Item* item) { plantScript.Reset(item ? item->FindWearer() : nullptr); }

void Flg::OnItemAttack(Item*) {
  if (!firePoint || !waterDropPrefab) {
    Log::Error("Fire point or water drop prefab is not set.");
    return;
  }
  GameObject* drop = Instantiate(waterDropPrefab.get(), firePoint->position(), 0.0f);
  auto* projectile = drop->GetComponent<Projectile>();
  if (!projectile) {
    Log::Error("The water drop prefab has no Projectile component.");
    // Nothing would ever remove a drop that cannot fly.
    Destroy(drop);
    return;
  }
  ++RunStatistics::Current().waterDropsFired;
  // Set before the checks below, so a drop without a wearer or a usable divisor still flies, with
  // its template's damage.
  projectile->isTracking = true;
  projectile->direction = Vector2{1.0f, 0.0f};
  if (!plantScript) {
    Log::Error("Plantsx reference is not set.");
    return;
  }
  // Written as a negation so that a NaN divisor is refused too.
  if (!(beiShu > 0.0f)) {
    if (!reportedDivisor_)
      Log::Warning("The water drop divisor {0} is not above zero; the drop keeps its damage of {1}.", beiShu, projectile->damage);
    reportedDivisor_ = true;
    return;
  }
  // An attack power of 25 with a divisor of 2 gives 12.5, so the drop hurts for 13.
  projectile->damage = Mathf::CeilToInt(static_cast<double>(plantScript->attackPower) / beiShu);
}

}  // namespace fr
