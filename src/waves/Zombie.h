#pragma once
// A zombie's walking speed, row and status effects. It never moves itself sideways: every frame its
// animation plays at currentSpeed, and the walk animation's root motion carries it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "waves/ZombieEffect.h"

namespace fr {

class ZombieAttack;
class ZombieHealth;

class Zombie final : public Behaviour {
  FR_COMPONENT(Zombie)
 public:
  float baseSpeed = 0.0f;
  float currentSpeed = 0.0f;
  Ref<ZombieAttack> zombieAttack;
  Ref<ZombieHealth> zombieHealth;
  int pos_row = 0;
  bool isImmuneToButter = false;
  bool isImmuneToFreeze = false;
  bool isImmuneToSlow = false;
  bool isImmuneToCharm = false;
  bool isImmuneToNauseous = false;
  bool isImmuneToLaunch = false;
  bool isButtered = false;
  bool isFrozen = false;
  bool isSlowed = false;
  bool isCharming = false;
  bool isNauseous = false;
  bool isLaunched = false;
  Ref<Animator> animator;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<GameObject> butterObject;
  Ref<GameObject> iceObject;
  Ref<GameObject> exObject;
  Vector3 originalScale = Vector3::one();
  std::vector<const AudioClip*> Sounds;
  float butterDuration = 4.0f;
  float freezeDuration = 4.0f;
  float slowDuration = 4.0f;
  float nauseousDuration = 1.0f;
  float launchHeight = 0.3f;
  float launchDuration = 4.0f;
  float butterTimer = 0.0f;
  float freezeTimer = 0.0f;
  float slowTimer = 0.0f;
  bool wasNauseous = false;
  float exTIme = 0.0f;
  std::map<ZombieEffect, Color> effectToColor;

  Zombie();
  void ApplyEffect(ZombieEffect effect, float duration);
  void ResetState();
  // Nausea from something the zombie ate (the garlic): no immunity applies, and it ends after the usual
  // nausea duration, so it cannot stay set for good.
  void Sicken();
  // Still one the battle has to beat: not one that has lost its head and is falling (it counts as killed
  // and has left its wave already, though it stands until its fall plays out), nor one charmed over to
  // the plants.
  bool StillFighting() const;

  void Fields(FieldVisitor& v) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

 private:
  static GameObject* FindChildByName(GameObject* parent, const std::string& name);
  void UpdateTimers();
  void ApplyEffects();
  // Tints the parts and shows the overlays for the effects running, when they or the parts changed.
  void ShowEffects();
  void UpdateAnimationSpeed();
  void ApplyCharmEffect();
  static void ChangeLayerRecursively(GameObject* obj, int layer);
  void SetColor(Color color, const std::vector<std::string>& excludedNames);
  void SetChildColorsRecursively(Transform* parent, Color color, const std::vector<std::string>& excludedNames);
  static bool IsExcluded(const std::string& name, const std::vector<std::string>& excludedNames);
  void PlayRandomExSound();
  void UpdateSortLayer(Transform* targetParent);
  Transform* GetTargetParent(int targetRow);
  Routine ResetAfter(float delay);
  Routine ApplyNauseousEffect();
  Routine MoveZombiePosition(float duration);
  Routine Launch();

  int plantLayer_ = -1;  // where a charmed zombie goes
  bool effectsShown_ = false;
  unsigned shownEffects_ = 0;     // the effects shown, one bit each
  std::uint64_t shownParts_ = 0;  // the parts' GameObject::subtreeChanges when shown
};

}  // namespace fr
