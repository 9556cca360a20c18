#pragma once
// The torch stump ("火炬树桩"): a straight shot that passes through it becomes its flame version, 2.5 %
// stronger per point of the stump's attack. Off the lawn (on the bench, in the hand) it burns nothing.
#include <vector>

#include "plants/FlameConversion.h"
#include "platform/core/Behaviour.h"

namespace fr {

class TorchStump final : public Behaviour {
  FR_COMPONENT(TorchStump)
 public:
  Ref<Plantsx> plantsx;
  std::vector<ProjectilePair> projectilePairs;
  FlameMap projectileToFlameProjectileMap;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fr
