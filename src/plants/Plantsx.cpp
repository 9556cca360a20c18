/*
 * Holds a plant's stats, items and bonds and passes them on to its other components. PlantAttack
 * reads attackSpeed, attack power and critical values as it fights, while PlantHealth takes health
 * over once at its start. A bond goes through the BondEffects registry and also sets switches on
 * PlantAttack. The wave subscription made in Start has to be given back in OnDestroy.
 */
#include "plants/Plantsx.h"

#include <algorithm>
#include <utility>

#include "plants/PlantAttack.h"
#include "plants/PlantHealth.h"
#include "platform/core/ContentLimits.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "shared/BattleEvents.h"
#include "shared/BondEffects.h"
#include "shared/events/PlantRecordDestroyed.h"
#include "waves/ZombieSpawner.h"

namespace fr {

FR_REGISTER_COMPONENT(Plantsx);

void Plantsx::Fields(FieldVisitor& v) {
  Field(v, "targetSprite", targetSprite);
  Field(v, "plantname", plantname);
  Field(v, "xsname", xsname);
  Field(v, "gn", gn);
  Field(v, "plantCode", plantCode);
  Field(v, "plantIndex", plantIndex, IntRange{0, kMaxContentIndex});
  Field(v, "bonds", bonds);
  Field(v, "health", health);
  Field(v, "attackPower", attackPower);
  Field(v, "baseSpeed", baseSpeed);
  Field(v, "addSpeed", addSpeed);
  Field(v, "criticalRate", criticalRate);
  Field(v, "criticalDamageMultiplier", criticalDamageMultiplier);
  Field(v, "maxAttackSpeed", maxAttackSpeed);
  Field(v, "damageReduction", damageReduction);
  Field(v, "lifeSteal", lifeSteal);
}

void Plantsx::Methods(MethodBinder& m) { m.Method("OnPlantDestroyed", &Plantsx::OnPlantDestroyed); }

void Plantsx::Start() {
  if (ZombieSpawner* spawner = ZombieSpawner::Instance()) {
    // The callback captures this, so it must not outlive the plant; the kept handle lets OnDestroy
    // remove it.
    waveSubscription_ = spawner->OnWaveStart.Subscribe(this, [this] { HandleWaveStart(); });
  }
  plantAttack.Reset(GetComponent<PlantAttack>());
  plantHealth.Reset(GetComponent<PlantHealth>());
}

// attackSpeed is a computed result: a value written to it lasts only until the next frame, so
// change what totalattackSpeed works from instead.
void Plantsx::Update() { attackSpeed = totalattackSpeed(); }

// The spawner or the battle services may already be gone when the plant is destroyed, for example
// while a scene closes, so both are checked before use.
void Plantsx::OnDestroy() {
  if (ZombieSpawner* spawner = ZombieSpawner::Instance(); spawner && waveSubscription_) {
    spawner->OnWaveStart.Unsubscribe(waveSubscription_);
  }
  if (HasCurrentServices()) BattleEvents::Current().Publish(PlantRecordDestroyed{gameObject()});
}

// Compares the object itself, not its contents: two items with equal values count as different.
bool Plantsx::IsItemEquipped(const Item* item) const {
  return std::any_of(equippedItems.begin(), equippedItems.end(), [item](const Ref<Item>& held) { return held.get() == item; });
}

// An empty reference and an item already held are ignored, so the list has no duplicates and one
// erase in RemoveItem is enough.
void Plantsx::EquipItem(Ref<Item> item) {
  if (item && !IsItemEquipped(item.get())) equippedItems.push_back(std::move(item));
}

void Plantsx::RemoveItem(const Item* item) {
  const auto it = std::find_if(equippedItems.begin(), equippedItems.end(), [item](const Ref<Item>& held) { return held.get() == item; });
  if (it != equippedItems.end()) equippedItems.erase(it);
}

Damageable* Plantsx::HitPoints() const { return GetComponent<PlantHealth>(); }

void Plantsx::OnPlantDestroyed() { BattleEvents::Current().Publish(PlantRecordDestroyed{gameObject()}); }

// Bonds, unlike items, may be listed twice. The name stays in the list even if ApplyBondEffect
// stops early.
void Plantsx::AddBond(const std::string& bond) {
  bonds.push_back(bond);
  ApplyBondEffect(bond);
  Log::Info("Added bond: {0}", bond);
}

void Plantsx::ApplyBondEffect(const std::string& bond) {
  if (BondEffects* registry = BondEffects::Current()) {
    // A refusal by the registry ends the method before PlantAttack is touched. With no registry at
    // all, only a warning is logged and the switches below are still set.
    if (!registry->AddEffect(gameObject(), bond)) return;
  } else {
    Log::Warning("No effect type defined for bond: {0}", bond);
  }
  PlantAttack* attack = GetComponent<PlantAttack>();
  if (!attack) return;
  // A lobber keeps its arc: its shots have no speed of their own, and tracking aims the lob instead.
  if (bond == "追踪") {
    attack->circularTracking = true;
  } else if (bond == "射手") {
    attack->lineLength = 13.0f;
    // A plant that already has lines keeps them; one without gets a single line along angle 0 so
    // that it can search and shoot at all.
    if (attack->attackLines.empty()) attack->AddAttackLine(0.0f);
  }
}

// Takes out one entry of that name, and a bond the plant does not hold changes nothing. The
// switches are turned off by name, even if a second entry of the same bond remains in the list.
void Plantsx::RemoveBond(const std::string& bond) {
  const auto it = std::find(bonds.begin(), bonds.end(), bond);
  if (it == bonds.end()) return;
  bonds.erase(it);
  if (PlantAttack* attack = GetComponent<PlantAttack>()) {
    if (bond == "追踪") {
      attack->circularTracking = false;
    } else if (bond == "射手") {
      // An emblem's shooter line may be gone already (a plant that never had one): nothing to remove then.
      attack->RemoveAttackLine(0);
      attack->ResetAttackLineLength();
    } else if (bond == "尖刺") {
      // ApplyBondEffect does not set this flag or hasExtraProjectiles, yet both are cleared here
      // when their bond goes.
      attack->canPenetrate = false;
    } else if (bond == "投手") {
      attack->hasExtraProjectiles = false;
    }
  }
  // Outside the PlantAttack block, so a plant that cannot attack has its effect removed as well.
  if (BondEffects* registry = BondEffects::Current()) registry->RemoveEffect(gameObject(), bond);
}

}  // namespace fr
