#pragma once
// A plant's hit points: a health bar, a flash when bitten, and the board removes it when they run out.
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/render/SpriteRenderer.h"

namespace fr {

class AudioManager;
class PlantingSystem;
class Plantsx;

class PlantHealth final : public Behaviour {
  FR_COMPONENT(PlantHealth)
 public:
  int currentHealth = 0;
  bool isDead = false;
  // Each renderer with the material colour it had (the renderer's own material instance).
  std::vector<std::pair<Ref<SpriteRenderer>, Color>> originalMaterials;
  float highlightMultiplier = 1.2f;
  int maxHealth = 0;
  Ref<Plantsx> plantsxComponent;
  Ref<PlantingSystem> plantingSystem;
  Ref<AudioManager> audioManager;
  const AudioClip* Sound = nullptr;
  Ref<Slider> slider;

  void TakeDamage(int damage);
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
