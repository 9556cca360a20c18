#pragma once
// A zombie stopping at and eating what its range touches. This part eats zombies (a charmed zombie eats
// the others; a normal one eats charmed ones); plants join when their health exists.
#include <vector>

#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Collider2D.h"

namespace fr {

class AudioManager;
class Zombie;

class ZombieAttack final : public Behaviour {
  FR_COMPONENT(ZombieAttack)
 public:
  Ref<Zombie> targetZombie;
  Ref<Zombie> zombie1;
  int attackDamage = 10;
  bool canAttack = true;
  Ref<Animator> animator;
  Ref<AudioManager> audioManager;
  bool isCharming = false;
  std::vector<const AudioClip*> attackSounds;
  Ref<Collider2D> rangeCollider;

  void OnAttackHit();
  void StopAttack();
  void SetCharming(bool charming);

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;

 private:
  void PlayAttackSound();
  GameObject* self() const;
};

}  // namespace fr
