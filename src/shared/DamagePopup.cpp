/*
 * Writes a damage amount into a text component as plain decimal digits; a missing text is logged
 * in Awake and again in each Setup, which then changes nothing.
 */
#include "shared/DamagePopup.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace fr {

FR_REGISTER_COMPONENT(DamagePopup);

void DamagePopup::Fields(FieldVisitor& v) { Field(v, "textComponent", textComponent); }

void DamagePopup::Awake() {
  if (!textComponent) Log::Error("Text component is missing on the prefab.");
}

void DamagePopup::Setup(int damageAmount) {
  if (!textComponent) {
    Log::Error("Text component is not assigned.");
    return;
  }
  textComponent->text = std::to_string(damageAmount);
}

}  // namespace fr
