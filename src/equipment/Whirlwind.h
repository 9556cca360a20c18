#pragma once
// A trap the spirit wind puts under a zombie: each zombie it touches takes its damage and its status
// effect (the whirlwind throws them up). It removes itself through its template's timed removal.
#include "platform/core/Behaviour.h"
#include "waves/ZombieEffect.h"

namespace fr {

class Whirlwind final : public Behaviour {
  FR_COMPONENT(Whirlwind)
 public:
  int damage = 0;
  ZombieEffect zombieEffect = ZombieEffect::Launch;

  void Fields(FieldVisitor& v) override;
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fr
