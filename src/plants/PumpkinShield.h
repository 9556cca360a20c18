#pragma once
// A pumpkin around a plant that takes the hits first: damage goes into the pumpkin's health and only what
// it cannot hold passes on to the plant. Broken, it hides until it is renewed; its health is content.
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"
#include "platform/render/SpriteRenderer.h"

namespace fr {

class PumpkinShield final : public Behaviour {
  FR_COMPONENT(PumpkinShield)
 public:
  int maxHealth = 1000;
  int currentHealth = 0;
  Ref<SpriteRenderer> look;

  // Takes what it can of `damage`; the rest, which reaches the plant.
  int Absorb(int damage);
  // Whole again, and shown.
  void Renew();
  bool broken() const { return currentHealth <= 0; }

  void Fields(FieldVisitor& v) override;
  void Awake() override { Renew(); }
};

}  // namespace fr
