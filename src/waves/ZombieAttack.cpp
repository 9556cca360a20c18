/*
 * Chooses what the zombie eats among the things its trigger touches, and switches the Attack
 * animation to match. Entering records a contact in touching_ and may make it the target; leaving
 * drops the record, and TakeNextTarget then looks for a replacement, as it does from Update when a
 * target has vanished. OnAttackHit damages the target held. The code here keeps at most one of
 * targetPlant and targetZombie set, and isCharming decides which kind counts.
 */
#include "waves/ZombieAttack.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shared/AudioManager.h"
#include "shared/Damageable.h"
#include "waves/Zombie.h"
#include "waves/ZombieHealth.h"

namespace fr {

FR_REGISTER_COMPONENT(ZombieAttack);

namespace {
const int kAttack = Animator::ParameterId("Attack");
}  // namespace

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

// Without zombie1 the root of the hierarchy stands for the zombie.
GameObject* ZombieAttack::self() const { return zombie1 ? zombie1->gameObject() : transform()->root()->gameObject(); }

void ZombieAttack::OnTriggerEnter2D(Collider2D* other) {
  GameObject* o = other->gameObject();
  if (!o->CompareTag("Plant") && !o->CompareTag("Zombie")) return;
  // The object hit may be a part of a zombie or plant: their behaviours sit on the root.
  Zombie* zombie = o->GetComponentInParent<Zombie>();
  if (o->CompareTag("Zombie") && zombie && zombie->gameObject() == self()) return;
  Edible* plant = o->GetComponentInParent<Edible>();
  // Recorded even if it cannot be eaten now: a zombie touched here may be charmed later, and
  // TakeNextTarget judges each contact by its state at that time.
  if (plant || zombie) touching_.push_back(Contact{Ref<Edible>(plant), Ref<Zombie>(zombie)});
  if (isCharming) {
    // Compared with self again because a charmed zombie carries the Plant tag, which passes the
    // earlier test for its own parts.
    if (zombie && !zombie->isCharming && zombie->gameObject() != self()) {
      targetZombie.Reset(zombie);
      targetPlant.Reset();
    } else if (plant) {
      targetPlant.Reset(plant);
      targetZombie.Reset();
    } else {
      return;
    }
  } else {
    if (plant) {
      targetPlant.Reset(plant);
      targetZombie.Reset();
    } else if (zombie && zombie->isCharming) {
      targetZombie.Reset(zombie);
      targetPlant.Reset();
    } else {
      return;
    }
  }
  if ((isCharming && !targetZombie) || (!isCharming && !targetZombie && !targetPlant)) {
    Log::Warning("No target to attack. Aborting attack.");
    return;
  }
  if (animator) animator->SetBool(kAttack, true);
}

void ZombieAttack::OnTriggerExit2D(Collider2D* other) {
  GameObject* o = other->gameObject();
  Edible* plant = o->GetComponentInParent<Edible>();
  Zombie* zombie = o->GetComponentInParent<Zombie>();
  if (plant || zombie) {
    // Removes one record only. A target touching with two colliders has two, so when one leaves,
    // the other can still make it the target again.
    const auto it = std::find_if(touching_.begin(), touching_.end(),
                                 [&](const Contact& c) { return c.plant.get() == plant && c.zombie.get() == zombie; });
    if (it != touching_.end()) touching_.erase(it);
  }
  const bool isTarget = (targetPlant && plant == targetPlant.get()) || (targetZombie && zombie == targetZombie.get());
  if (!isTarget) return;
  targetPlant.Reset();
  targetZombie.Reset();
  if (!TakeNextTarget() && animator) animator->SetBool(kAttack, false);
}

// Expects both targets to be empty, since it sets one without resetting the other. The search runs
// from the newest contact: after plant A and then plant B, an uncharmed zombie turns to B.
bool ZombieAttack::TakeNextTarget() {
  std::erase_if(touching_, [](const Contact& c) { return !c.plant && !c.zombie; });
  for (auto it = touching_.rbegin(); it != touching_.rend(); ++it) {
    if (isCharming) {
      if (it->zombie && !it->zombie->isCharming) {
        targetZombie = it->zombie;
        return true;
      }
    } else if (it->plant) {
      targetPlant = it->plant;
      return true;
    } else if (it->zombie && it->zombie->isCharming) {
      targetZombie = it->zombie;
      return true;
    }
  }
  return false;
}

void ZombieAttack::Update() {
  // A target removed while being eaten: the zombie turns to another plant or zombie it still touches
  // (the newest contact it eats), or walks on.
  if (!animator || !animator->GetBool(kAttack) || targetPlant || targetZombie) return;
  if (!TakeNextTarget()) animator->SetBool(kAttack, false);
}

void ZombieAttack::OnAttackHit() {
  if (!canAttack) return;
  // A plant still held when the charm sets in is no longer damaged; a charmed zombie only hits
  // targetZombie.
  if (!isCharming && targetPlant) {
    Damageable* health = targetPlant->HitPoints();
    if (!health) {
      Log::Warning("Target plant does not have a PlantHealth component.");
    } else {
      // The hit may remove the plant, hence the second test of targetPlant before it is asked
      // about sickening.
      health->TakeDamage(attackDamage);
    }
    PlayAttackSound();
    // The nausea gets its usual duration so it always ends.
    if (targetPlant && targetPlant->SickensEater() && zombie1) zombie1->Sicken();
    return;
  }
  if (!targetZombie) return;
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
  if (animator) animator->SetBool(kAttack, false);
}

// Changes only the flag and the tag; the targets held and the contacts recorded stay as they are.
void ZombieAttack::SetCharming(bool charming) {
  isCharming = charming;
  self()->tag = charming ? "Plant" : "Zombie";
}

}  // namespace fr
