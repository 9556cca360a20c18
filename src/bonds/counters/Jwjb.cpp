/*
 * Follows the bond level and turns it into token items and summoned mushrooms. Update copies the
 * level from the tracker, adjusts the tokens when it changed, then checks the counters that
 * IncrementMushroomCounts raises between frames. Without a tracker the last known level stays in
 * force.
 */
#include "bonds/counters/Jwjb.h"

#include "bonds/counters/MissingSingleton.h"
#include "bonds/goldlight/HandOut.h"
#include "bonds/registry/BondDisplaySystem.h"
#include "equipment/DragAndDropSystem.h"
#include "equipment/Item.h"
#include "plants/Plantsx.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(Jwjb);

namespace {

// The plant wearing the item: the first parent up from its holder with attributes that list it.
Plantsx* WearerOf(Item* item) {
  for (Transform* up = item->transform()->parent(); up; up = up->parent()) {
    // The search ends at the first plant found, even if that plant does not list the item; the
    // result is then null.
    if (auto* plant = up->gameObject()->GetComponent<Plantsx>()) return plant->IsItemEquipped(item) ? plant : nullptr;
  }
  return nullptr;
}

}  // namespace

void Jwjb::Fields(FieldVisitor& v) {
  Field(v, "kingMushroomBondLevel", kingMushroomBondLevel);
  Field(v, "kingMushroomTokenPrefab", kingMushroomTokenPrefab);
  Field(v, "kingMushroomTokens", kingMushroomTokens);
  Field(v, "charmShroomPrefab", charmShroomPrefab);
  Field(v, "freezeShroomPrefab", freezeShroomPrefab);
  Field(v, "destructionShroomPrefab", destructionShroomPrefab);
  Field(v, "kingMushroomSpawnPosition", kingMushroomSpawnPosition);
  Field(v, "mushroomSpawnPosition", mushroomSpawnPosition);
  Field(v, "charmShroomCount", charmShroomCount);
  Field(v, "freezeShroomCount", freezeShroomCount);
  Field(v, "destructionShroomCount", destructionShroomCount);
}

Jwjb* Jwjb::Reach() { return InstanceOrWarnOnce<Jwjb>("Jwjb instance not found: king-mushroom tokens feed no energy."); }

void Jwjb::Awake() {
  if (!ClaimInstance()) return;
  // Gives one place per entry of kTokenLevels, which UpdateTokens indexes with the same i.
  kingMushroomTokens.resize(std::size(kTokenLevels));
}

// Level 3 feeds charm only, levels 4 and 5 charm and freeze, and 6 upwards all three.
void Jwjb::IncrementMushroomCounts() {
  if (kingMushroomBondLevel < 3) return;
  ++charmShroomCount;
  if (kingMushroomBondLevel == 3) return;
  ++freezeShroomCount;
  if (kingMushroomBondLevel >= 6) ++destructionShroomCount;
}

void Jwjb::Update() {
  if (const BondDisplaySystem* tracker = BondDisplaySystem::Instance()) {
    if (const int level = tracker->GetLevel(); level != kingMushroomBondLevel) {
      kingMushroomBondLevel = level;
      UpdateTokens();
    }
  }
  CheckCounters();
}

// Going from level 8 to 5 keeps the first place (5 >= 3) and clears the second (5 < 8). An
// occupied place gets no new token. This runs only on a level change, so a place left empty for
// lack of a prefab waits for the next one.
void Jwjb::UpdateTokens() {
  for (std::size_t i = 0; i < kingMushroomTokens.size(); ++i) {
    Ref<GameObject>& place = kingMushroomTokens[i];
    const bool wanted = kingMushroomBondLevel >= kTokenLevels[i];
    if (wanted && !place && kingMushroomTokenPrefab) {
      place.Reset(HandOut(kingMushroomTokenPrefab.get(), kingMushroomSpawnPosition ? kingMushroomSpawnPosition.get() : transform()));
    } else if (!wanted && place) {
      RemoveToken(place);
    }
  }
}

void Jwjb::RemoveToken(Ref<GameObject>& place) {
  Item* token = place->GetComponent<Item>();
  if (Plantsx* wearer = token ? WearerOf(token) : nullptr) {
    // Never destroyed on a plant: taken off, bonuses and all, and kept loose for the level's return.
    // Without the item mover there is no item area to return it to, and it stays worn.
    if (DragAndDropSystem* items = DragAndDropSystem::Instance()) items->TakeOff(wearer, token);
    // The place keeps its reference, so UpdateTokens sees it as filled when the level returns and
    // makes no second token.
    return;
  }
  Destroy(place.get());
  place.Reset();
}

// A full counter returns to 0, dropping any surplus, even when its prefab is unset and nothing
// appears. Counts above the current level are kept: 50 freeze attacks stay 50 through a drop to
// level 3 and count on from level 4.
void Jwjb::CheckCounters() {
  if (kingMushroomBondLevel < 3) return;
  if (charmShroomCount >= kCharmAttacks) {
    Summon(charmShroomPrefab);
    charmShroomCount = 0;
  }
  if (kingMushroomBondLevel >= 4 && freezeShroomCount >= kFreezeAttacks) {
    Summon(freezeShroomPrefab);
    freezeShroomCount = 0;
  }
  if (kingMushroomBondLevel >= 6 && destructionShroomCount >= kDestructionAttacks) {
    Summon(destructionShroomPrefab);
    destructionShroomCount = 0;
  }
}

void Jwjb::Summon(const Ref<GameObject>& prefab) {
  if (!prefab) return;
  HandOut(prefab.get(), mushroomSpawnPosition ? mushroomSpawnPosition.get() : transform());
}

}  // namespace fr
