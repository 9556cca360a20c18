#pragma once
// An instant attack along a line, carried by the shot template of line-attacking plants. On its first
// tick it hits every zombie on the line once (each with its own critical roll), passes them its status
// effect and a delayed push, and sweeps its visual along the line; it removes itself about 2 s later.
#include "platform/core/Behaviour.h"
#include "waves/ZombieEffect.h"

namespace fr {

class Zombie;

class LineProjectile final : public Behaviour {
  FR_COMPONENT(LineProjectile)
 public:
  float lineLength = 0.0f;
  int damage = 1;
  int beilu = 1;  // factor on the damage after the critical roll
  float knockbackDelay = 0.0f;
  bool canKnockback = false;
  bool isTracking = false;
  float angle = 0.0f;
  Ref<GameObject> visualEffectPrefab;
  ZombieEffect zombieEffect = ZombieEffect::None;
  float knockbackDistance = 1.0f;
  float criticalHitChance = 0.1f;
  float criticalDamageMultiplier = 2.0f;
  Ref<GameObject> visualEffectInstance;

  void Fields(FieldVisitor& v) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Awake() override;
  void Start() override;

 private:
  void CreateVisualEffect();
  void PerformLineAttack();
  Routine MoveAndDestroyVisualEffect(float duration);
  void HandleKnockback(Zombie* zombie);
  Vector2 Direction() const;

  unsigned zombieMask_ = 0;
};

}  // namespace fr
