#pragma once
// Raises the planting limit by one for the rest of the battle, once, when it first ticks.
#include "platform/core/Behaviour.h"

namespace fr {

class Guanm final : public Behaviour {
  FR_COMPONENT(Guanm)
 public:
  void Start() override;
};

}  // namespace fr
