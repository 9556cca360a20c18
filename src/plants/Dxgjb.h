#pragma once
// The timid mushroom's eyes, on its child "Shexian": hides the plant (animator bool "Suo") while a zombie
// stands in its proximity trigger, and on request sets the plant's attack-speed share by how far the
// nearest zombie ahead in its row is (0.05 per unit).
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class Plantsx;

class Dxgjb final : public Behaviour {
  FR_COMPONENT(Dxgjb)
 public:
  std::string zombieLayer = "Zombie";  // the layer the distance ray looks at
  Ref<Animator> animator;
  Ref<Transform> rayOrigin;
  Ref<Plantsx> plantsxScript;
  Ref<Collider2D> triggerCollider;
  bool isZombieInRange = false;
  float lastAddedAttackSpeed = 0.0f;

  void CheckForNearbyZombies();

  void Fields(FieldVisitor& v) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Awake() override;
  void Start() override;
  void OnTriggerStay2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;

 private:
  // The share this behaviour can still count on inside addSpeed, after any rewrite by a bond.
  float ShareStillInside(float addSpeed);

  struct Left {
    float addSpeed;  // addSpeed as this behaviour left it
    float share;     // its own share inside that value
  };
  unsigned zombieMask_ = 0;
  Left left_{0.0f, 0.0f};
  // What addSpeed held when a bond first rewrote it: the value a bond gives back when it goes.
  std::optional<Left> beforeRewrite_;
};

}  // namespace fr
