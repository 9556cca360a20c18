/*
 * Common steps for effects that change a plant: a subclass calls Dropped first when applying,
 * which undoes the effect and stops it once the level is 0 or below. OnDestroy reaches the same
 * Undo.
 */
#include "bonds/effects/BondEffect.h"

#include "plants/PlantAttack.h"
#include "platform/core/Log.h"

namespace fr {

void BondEffect::Fields(FieldVisitor& v) {
  Field(v, "bondName", bondName);
  Field(v, "bondLevel", bondLevel);
}

void BondEffect::OnDestroy() {
  // When the whole plant goes there is nothing left to restore.
  if (!gameObject()->destroyPending()) Undo(gameObject());
}

bool BondEffect::Dropped(GameObject* plant, bool warnWhenNeverSet) {
  if (bondLevel > 0) {
    // Stays true from the first positive level on, so a later fall to 0 undoes without the
    // warning.
    everSet_ = true;
    return false;
  }
  Undo(plant);
  if (warnWhenNeverSet && !everSet_) Log::Warning("Bond level is not set.");
  return true;
}

void BondEffect::LogApplying(const GameObject* plant) const {
  Log::Info("Applying bond effect: {0} (Level: {1}) to plant: {2}", bondName, bondLevel, plant->name);
}

PlantAttack* BondEffect::AttackOrWarn(GameObject* plant) {
  auto* attack = plant->GetComponent<PlantAttack>();
  if (!attack) Log::Warning("PlantAttack component not found on plant: {0}", plant->name);
  return attack;
}

}  // namespace fr
