#pragma once
// A plant's hit points: a health bar, a flash when bitten, and the board removes it when they run out. A
// hit loses the plant's damage reduction first (a hit always takes at least 1, so no plant is immune),
// then a pumpkin shield on the plant takes what it can.
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Damageable.h"

namespace fr {

class AudioManager;
class Plantsx;

class PlantHealth final : public Behaviour, public Damageable {
  FR_COMPONENT(PlantHealth)
 public:
  int currentHealth = 0;
  bool isDead = false;
  // Each renderer with the material colour it had (the renderer's own material instance).
  std::vector<std::pair<Ref<SpriteRenderer>, Color>> originalMaterials;
  float highlightMultiplier = 1.2f;
  int maxHealth = 0;
  Ref<Plantsx> plantsxComponent;
  Ref<AudioManager> audioManager;
  const AudioClip* Sound = nullptr;
  Ref<Slider> slider;

  static constexpr int kLeastDamage = 1;

  void TakeDamage(int damage) override;
  bool IsDead() const override { return isDead; }
  // Up to the maximum; nothing for the dead.
  void Heal(int amount);
  // The life steal of one attack: the plant's share of its attack power back as health.
  void StealLife();
  void AddMaxHealth(int addMaxHealth) { UpdateMaxHealth(Mathf::SaturatingAdd(maxHealth, addMaxHealth)); }
  void RemoveMaxHealth(int addMaxHealth) { UpdateMaxHealth(Mathf::SaturatingAdd(maxHealth, -addMaxHealth)); }
  void UpdateMaxHealth(int newMaxHealth);

  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  void UpdateHealthBar();
  void ChangeRendererColors(Color color);
  Routine RestoreOriginalColor();
  void Die();
  void PlayHitSound();
};

}  // namespace fr
