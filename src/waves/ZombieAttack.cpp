#include "waves/ZombieAttack.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "presentation/AudioManager.h"
#include "waves/Zombie.h"
#include "waves/ZombieHealth.h"

namespace fr {

FR_REGISTER_COMPONENT(ZombieAttack);

void ZombieAttack::Fields(FieldVisitor& v) {
  Field(v, "zombie1", zombie1);
  Field(v, "attackDamage", attackDamage);
  Field(v, "canAttack", canAttack);
  Field(v, "animator", animator);
  Field(v, "attackSounds", attackSounds);
  Field(v, "rangeCollider", rangeCollider);
}

void ZombieAttack::Start() {
  audioManager.Reset(AudioManager::Instance());
  if (!animator) Log::Error("Zombie needs an Animator component for attack animation.");
  if (!rangeCollider) {
    Log::Error("Please assign a Collider2D to 'rangeCollider' in the inspector.");
    return;
  }
  rangeCollider->isTrigger = true;
}

GameObject* ZombieAttack::self() const { return zombie1 ? zombie1->gameObject() : transform()->root()->gameObject(); }

void ZombieAttack::OnTriggerEnter2D(Collider2D* other) {
  GameObject* o = other->gameObject();
  if (!o->CompareTag("Plant") && !o->CompareTag("Zombie")) return;
  // The object hit may be a part of a zombie: its Zombie sits on the root.
  Zombie* zombie = o->GetComponentInParent<Zombie>();
  if (zombie && zombie->gameObject() == self()) return;
  if (isCharming) {
    if (zombie && !zombie->isCharming) targetZombie.Reset(zombie);
    else return;
  } else {
    if (zombie && zombie->isCharming) targetZombie.Reset(zombie);
    else return;
  }
  if (!targetZombie) {
    Log::Warning("No target to attack. Aborting attack.");
    return;
  }
  if (animator) animator->SetBool("Attack", true);
}

void ZombieAttack::OnTriggerExit2D(Collider2D* other) {
  if (targetZombie && other->gameObject()->GetComponentInParent<Zombie>() == targetZombie.get()) {
    if (animator) animator->SetBool("Attack", false);
    targetZombie.Reset();
  }
}

void ZombieAttack::OnAttackHit() {
  if (!canAttack || !targetZombie) return;
  auto* health = targetZombie->GetComponent<ZombieHealth>();
  if (!health) {
    Log::Warning("Target zombie does not have a ZombieHealth component.");
  } else {
    health->TakeDamage(attackDamage);
  }
  PlayAttackSound();
}

void ZombieAttack::PlayAttackSound() {
  if (const AudioClip* clip = AudioManager::RandomClip(attackSounds); clip && audioManager) audioManager->PlaySound(clip, 1.0f);
}

void ZombieAttack::StopAttack() {
  if (animator) animator->SetBool("Attack", false);
}

void ZombieAttack::SetCharming(bool charming) {
  isCharming = charming;
  self()->tag = charming ? "Plant" : "Zombie";
}

}  // namespace fr
