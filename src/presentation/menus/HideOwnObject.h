#pragma once
// Hides its own object, for a button inside a panel.
#include "platform/core/Behaviour.h"

namespace fr {

class HideOwnObject final : public Behaviour {
  FR_COMPONENT_NAMED(HideOwnObject, "Jiny")
 public:
  void DisableGameObject();
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
