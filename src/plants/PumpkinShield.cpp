/*
 * Keeps the shield's health and its sprite in step: Absorb hides the sprite when the health runs
 * out, Renew refills and shows it.
 */
#include "plants/PumpkinShield.h"

#include <algorithm>

#include "platform/render/SpriteRenderer.h"

namespace fr {

FR_REGISTER_COMPONENT(PumpkinShield);

void PumpkinShield::Fields(FieldVisitor& v) {
  Field(v, "maxHealth", maxHealth);
  Field(v, "currentHealth", currentHealth);
  Field(v, "look", look);
}

int PumpkinShield::Absorb(int damage) {
  if (broken() || damage <= 0) return damage;
  const int taken = std::min(damage, currentHealth);
  currentHealth -= taken;
  if (broken() && look) look->SetEnabled(false);
  return damage - taken;
}

void PumpkinShield::Renew() {
  // At least 1, or a maxHealth of 0 would show a shield that already counts as broken.
  currentHealth = std::max(maxHealth, 1);
  if (look) look->SetEnabled(true);
}

}  // namespace fr
