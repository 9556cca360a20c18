#include "equipment/Ydao.h"

#include "equipment/Item.h"
#include "plants/Plantsx.h"

namespace fr {

FR_REGISTER_COMPONENT(Ydao);

void Ydao::Fields(FieldVisitor& v) {
  Field(v, "attackSpeedIncrementPercentage", attackSpeedIncrementPercentage);
  Field(v, "plantScript", plantScript);
}

void Ydao::Jieru(Item* item) { plantScript.Reset(item ? item->FindWearer() : nullptr); }

void Ydao::OnItemAttack(Item*) {
  Plantsx* plant = plantScript.get();
  // Only worn items hear attacks; a wearer gone in the meantime gains nothing.
  if (!plant) return;
  if (plant->maxAttackSpeed > plant->baseSpeed + plant->addSpeed + plant->chocolateAttackSpeedBonus) {
    plant->chocolateAttackSpeedBonus += plant->baseSpeed * attackSpeedIncrementPercentage;
  }
}

}  // namespace fr
