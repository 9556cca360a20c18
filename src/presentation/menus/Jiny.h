#pragma once
// Hides its own object, for a button inside a panel.
#include "platform/core/Behaviour.h"

namespace fr {

class Jiny final : public Behaviour {
  FR_COMPONENT(Jiny)
 public:
  void DisableGameObject();
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
