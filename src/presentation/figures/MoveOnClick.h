#pragma once
// Glides towards where the primary button last went down: each frame it covers the fraction
// min(moveSpeed x frame time, 1) of the way left.
#include "platform/core/Behaviour.h"

namespace fr {

class MoveOnClick final : public Behaviour {
  FR_COMPONENT(MoveOnClick)
 public:
  float moveSpeed = 5.0f;
  Vector3 targetPosition;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
};

}  // namespace fr
