#pragma once
// An instant attack along a line, carried by the shot template of line-attacking plants. For now it
// holds what the attack controller hands it; the strike along the line joins with the line attacks.
#include "platform/core/Behaviour.h"

namespace fr {

class LineProjectile final : public Behaviour {
  FR_COMPONENT(LineProjectile)
 public:
  float lineLength = 0.0f;
  int damage = 1;
  bool isTracking = false;
  float angle = 0.0f;

  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
