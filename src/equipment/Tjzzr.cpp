#include "equipment/Tjzzr.h"

#include "board/sun/SunValueManager.h"
#include "equipment/Item.h"
#include "plants/Plantsx.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "shared/RunStatistics.h"

namespace fr {

FR_REGISTER_COMPONENT(Tjzzr);

void Tjzzr::Fields(FieldVisitor& v) {
  Field(v, "spawnPrefab", spawnPrefab);
  Field(v, "spawnChance", spawnChance);
  Field(v, "sunManager", sunManager);
  Field(v, "plantScript", plantScript);
  Field(v, "lastScore", lastScore);
  Field(v, "lastAttackSpeedBonus", lastAttackSpeedBonus);
}

void Tjzzr::OnItemAttack(Item* item) {
  // The draw comes first on every attack, found manager or not, so the random sequence does not depend
  // on the scene's managers.
  if (Random::value() <= spawnChance && spawnPrefab) {
    Instantiate(spawnPrefab.get(), item->transform()->position(), 0.0f);
    ++RunStatistics::Current().pickupsShovelled;
  }
  Follow(item, false);
}

void Tjzzr::Jieru(Item* item) {
  Plantsx* wearer = item ? item->FindWearer() : nullptr;
  // A wearer that never had the item taken off through the board keeps no bonus for an item it lost.
  if (plantScript.get() != wearer) TakeBonusBack();
  plantScript.Reset(wearer);
  if (item) Follow(item, true);
}

void Tjzzr::OnItemRemoved(Item*) { TakeBonusBack(); }

void Tjzzr::TakeBonusBack() {
  if (Plantsx* old = plantScript.get()) old->baseSpeed -= lastAttackSpeedBonus;
  lastAttackSpeedBonus = 0.0f;
}

void Tjzzr::Follow(Item* item, bool force) {
  if (!sunManager) sunManager.Reset(FindObjectOfType<SunValueManager>());
  if (!sunManager) {
    Log::Error("SunManager not found!");
    return;
  }
  // The committed total, not the label, which lags behind while a gain is still counting up.
  const int total = sunManager->totalValue;
  if (!force && total == lastScore) return;
  ApplyTotal(total, item);
}

void Tjzzr::ApplyTotal(int total, Item* item) {
  if (!plantScript) plantScript.Reset(item->FindWearer());
  Plantsx* wearer = plantScript.get();
  if (!wearer) {
    Log::Warning("Could not find Plantsx component on any parent of the item.");
    return;
  }
  const float bonus = Mathf::Clamp(static_cast<float>(total) * kBonusPerSun, 0.0f, kMaxBonus);
  wearer->baseSpeed = wearer->baseSpeed - lastAttackSpeedBonus + bonus;
  lastAttackSpeedBonus = bonus;
  lastScore = total;
  Log::Info("Updated plant attack speed bonus to {0:F2}, total speed: {1:F2} for item: {2}", bonus, wearer->baseSpeed, item->name);
}

}  // namespace fr
