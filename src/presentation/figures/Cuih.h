#pragma once
// Removes its object `lifeTime` seconds after it starts: short-lived effects.
#include "platform/core/Behaviour.h"

namespace fr {

class Cuih final : public Behaviour {
  FR_COMPONENT(Cuih)
 public:
  float lifeTime = 5.0f;

  void Fields(FieldVisitor& v) override;
  void Start() override;
};

}  // namespace fr
