#pragma once
// A zombie's health: takes every hit (number, flash, sound), sheds its arm and head as health falls,
// leaves the wave at a third of its health, bleeds to its death animation, fades out and drops loot.
#include <map>
#include <vector>

#include "platform/core/Fwd.h"
#include "waves/Destroyable.h"
#include "waves/DropItem.h"

namespace fr {

class AudioManager;
class ZombieArmor;
class ZombieAttack;

class ZombieHealth final : public Behaviour, public Destroyable {
  FR_COMPONENT(ZombieHealth)
 public:
  Ref<ZombieAttack> zombieAttack;
  Ref<Slider> slider;
  int initialHealth = 100;
  int currentHealth = 0;
  bool isDead = false;
  std::vector<DropItem> dropItems;
  std::vector<const AudioClip*> hitSounds;
  const AudioClip* headSound = nullptr;
  const AudioClip* handSound = nullptr;
  const AudioClip* firstDeathSound = nullptr;
  const AudioClip* secondDeathSound = nullptr;
  Ref<AudioManager> audioSource;
  // Each renderer with the material colour it had (the renderer's own material instance).
  std::vector<std::pair<Ref<SpriteRenderer>, Color>> originalMaterials;
  float highlightMultiplier = 1.2f;
  bool hasProcessed170Health = false;
  bool hasProcessed70Health = false;
  Ref<Animator> animator;
  Ref<ZombieArmor> headArmor;
  Ref<SpriteRenderer> zombieupper;
  Ref<SpriteRenderer> zombieNoArm;
  Ref<SpriteRenderer> zombielower;
  Ref<GameObject> zombiehand;
  Ref<GameObject> zombiehead;
  Ref<GameObject> hand;
  Ref<GameObject> head;
  float healthThreshold66Percent = 0.0f;
  float healthThreshold33Percent = 0.0f;
  float healthThreshold07Percent = 0.0f;

  Event<>& OnDestroyed() override { return onDestroyed_; }

  void TakeDamage(int damage);
  void Die();
  void Diesj();
  // Die() and then fall and fade like a zombie whose health ran out (at once without an animator).
  void Kill();
  void Attack();
  void Tongzhi();
  void FadeOutAndDestroy();
  void PlayFirstDeathSound();
  void PlaySecondDeathSound();
  // The whole bleed step per 0.1 s: at least 1, so that bleeding always reaches the death threshold.
  int bleedAmount() const;
  // True once Die() has run: the zombie counts for its wave no more, whatever it still shows.
  bool HasDied() const { return died_; }

  void Fields(FieldVisitor& v) override;
  FieldProblem CheckFields() const override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void Play(const AudioClip* clip);
  void DisableCollider();
  void DropRandomItem();
  void Flash();
  void SetPart(GameObject* part, bool on);
  void PlayDeathAnimation();
  Routine RestoreOriginalColor();
  Routine BleedRoutine();
  Routine FadeOutRoutine();

  Event<> onDestroyed_;
  bool died_ = false;  // Die()'s loot, kill count and leaving the wave happen once
  bool fading_ = false;
};

}  // namespace fr
