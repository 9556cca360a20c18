#pragma once
// A zombie stopping at and eating what its range touches: a plant, or, when charmed, another zombie; a
// normal zombie also eats charmed ones. The bite itself comes from the attack animation.
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/physics/Collider2D.h"
#include "shared/Edible.h"

namespace fr {

class AudioManager;
class Zombie;

class ZombieAttack final : public Behaviour {
  FR_COMPONENT(ZombieAttack)
 public:
  Ref<Edible> targetPlant;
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
  void Update() override;

 private:
  void PlayAttackSound();
  GameObject* self() const;
  struct Contact {
    Ref<Edible> plant;
    Ref<Zombie> zombie;
  };
  // After a target went: the newest contact still in range that this zombie eats (a plant or a charmed
  // zombie; a zombie that is not charmed when this one is) becomes the target; false when none is.
  bool TakeNextTarget();
  std::vector<Contact> touching_;  // plants and zombies in range, oldest first
};

}  // namespace fr
