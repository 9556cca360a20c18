#pragma once
// Bound to a control: one more sun dropped for every later cleared wave.
#include "platform/core/Behaviour.h"

namespace fr {

class MoreSun final : public Behaviour {
  FR_COMPONENT(MoreSun)
 public:
  void MoreSunDrop();

  void Methods(MethodBinder& m) override;
};

}  // namespace fr
