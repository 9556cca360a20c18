#pragma once
// The lantern flower ("火灯花"): a lobbed shot that passes through its fire ring becomes its flame version,
// 2.5 % stronger per point of the flower's attack, and flies on along its arc. It sits on the ring, which
// its plant shows only on the lawn.
#include <vector>

#include "plants/FlameConversion.h"
#include "platform/core/Behaviour.h"

namespace fr {

class Ldh final : public Behaviour {
  FR_COMPONENT(Ldh)
 public:
  Ref<Plantsx> plantsx;
  std::vector<ProjectilePair> projectilePairs;
  FlameMap projectileToFlameProjectileMap;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fr
