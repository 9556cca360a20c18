#pragma once
// Keeps its object on another object's position, every frame.
#include "platform/core/Behaviour.h"

namespace fr {

class Follower final : public Behaviour {
  FR_COMPONENT(Follower)
 public:
  Ref<Transform> target;

  void Fields(FieldVisitor& v) override;
  void Update() override;
};

}  // namespace fr
