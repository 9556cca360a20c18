/*
 * Keeps a plant's currentHealth between 0 and maxHealth through bites, healing and changes of the
 * maximum, and redraws the bar after each. Start must come first: it takes the health from Plantsx
 * and records the colours that the flash returns to. Death does not remove the object here; Die
 * marks it, counts it and publishes PlantEaten for others to act on.
 */
#include "plants/PlantHealth.h"

#include "plants/Damage.h"
#include "plants/Plantsx.h"
#include "plants/PumpkinShield.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Selectable.h"
#include "shared/AudioManager.h"
#include "shared/BattleEvents.h"
#include "shared/RunStatistics.h"
#include "shared/events/PlantEaten.h"

namespace fr {

FR_REGISTER_COMPONENT(PlantHealth);

void PlantHealth::Fields(FieldVisitor& v) {
  Field(v, "currentHealth", currentHealth);
  Field(v, "isDead", isDead);
  Field(v, "highlightMultiplier", highlightMultiplier);
  Field(v, "maxHealth", maxHealth);
  Field(v, "Sound", Sound);
  Field(v, "slider", slider);
}

void PlantHealth::Start() {
  audioManager.Reset(AudioManager::Instance());
  plantsxComponent.Reset(GetComponent<Plantsx>());
  if (!plantsxComponent) {
    Log::Error("Plantsx component not found on the plant game object.");
    return;
  }
  // At least 1: a maximum of 0 would divide the health bar by zero.
  maxHealth = currentHealth = std::max(plantsxComponent->health, 1);
  if (slider) slider->SetValue(1.0f);
  for (SpriteRenderer* r : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
    originalMaterials.emplace_back(Ref<SpriteRenderer>(r), r->material().color);
  }
}

// With reduction 5, a hit of 20 becomes 15 and a hit of 3 becomes 1. A shield then gets that
// amount, and what Absorb returns is taken from the health. The early return for the dead keeps
// Die from running twice.
void PlantHealth::TakeDamage(int damage) {
  if (isDead) return;
  const int reduction = plantsxComponent ? plantsxComponent->damageReduction : 0;
  if (damage > 0 && reduction > 0) damage = std::max(Mathf::SaturatingSub(damage, reduction), kLeastDamage);
  if (auto* shield = GetComponentInChildren<PumpkinShield>()) damage = shield->Absorb(damage);
  currentHealth = Mathf::Clamp(Mathf::SaturatingSub(currentHealth, damage), 0, maxHealth);
  UpdateHealthBar();
  Log::Info("Plant's current health: {0}", currentHealth);
  ChangeRendererColors(Color{highlightMultiplier, highlightMultiplier, highlightMultiplier, highlightMultiplier});
  StartCoroutine(RestoreOriginalColor());
  if (currentHealth <= 0) {
    Die();
    PlayHitSound();
  }
}

// Zero and negative amounts are refused, so healing cannot be used to take health away.
void PlantHealth::Heal(int amount) {
  if (isDead || amount <= 0) return;
  currentHealth = Mathf::Clamp(Mathf::SaturatingAdd(currentHealth, amount), 0, maxHealth);
  UpdateHealthBar();
}

// PlantAttack calls this once per finished shoot animation, whether or not the shot hits anything.
void PlantHealth::StealLife() {
  if (plantsxComponent && plantsxComponent->lifeSteal > 0.0f) Heal(ScaleDamage(plantsxComponent->lifeSteal, plantsxComponent->attackPower));
}

void PlantHealth::UpdateHealthBar() {
  if (slider && maxHealth > 0) slider->SetValue(static_cast<float>(currentHealth) / static_cast<float>(maxHealth));
}

// Renderers with either shadow name stay out of the flash; the restore also covers them, but only
// writes back the colour they already had.
void PlantHealth::ChangeRendererColors(Color color) {
  for (auto& [renderer, original] : originalMaterials) {
    if (renderer && renderer->name() != "Shado" && renderer->name() != "Shadow") renderer->material().color = color;
  }
}

// It writes back the colours recorded in Start, not those seen at the time of the hit, so
// overlapping flashes cannot leave a plant highlighted.
Routine PlantHealth::RestoreOriginalColor() {
  co_await WaitForSeconds{0.1f};
  for (auto& [renderer, original] : originalMaterials) {
    if (renderer) renderer->material().color = original;
  }
}

// Health keeps its share of the maximum, rounded down: 30 of 40 becomes 45 of 60, or 18 of 25. A
// new maximum of 0 or less changes nothing.
void PlantHealth::UpdateMaxHealth(int newMaxHealth) {
  if (newMaxHealth <= 0) {
    Log::Warning("New max health must be greater than 0.");
    return;
  }
  const float fraction = maxHealth > 0 ? static_cast<float>(currentHealth) / static_cast<float>(maxHealth) : 1.0f;
  currentHealth = Mathf::Clamp(Mathf::TruncToInt(fraction * static_cast<float>(newMaxHealth)), 0, newMaxHealth);
  maxHealth = newMaxHealth;
  UpdateHealthBar();
}

void PlantHealth::Die() {
  // Set before publishing, so a listener that asks IsDead already gets true.
  isDead = true;
  ++RunStatistics::Current().plantsEaten;
  BattleEvents::Current().Publish(PlantEaten{gameObject()});
}

void PlantHealth::PlayHitSound() {
  if (Sound && audioManager) audioManager->PlaySound(Sound, 1.0f);
}

}  // namespace fr
