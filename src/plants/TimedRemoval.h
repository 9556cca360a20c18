#pragma once
// Removes its object `lifeTime` seconds after it starts: the line visuals and target markers that the
// attacks create and leave behind.
#include "platform/core/Behaviour.h"

namespace fr {

class TimedRemoval final : public Behaviour {
  FR_COMPONENT(TimedRemoval)
 public:
  float lifeTime = 1.0f;

  void Fields(FieldVisitor& v) override;
  void Start() override;
};

}  // namespace fr
