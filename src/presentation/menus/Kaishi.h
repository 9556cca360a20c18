#pragma once
// "Try again": loads the running scene anew.
#include "platform/core/Behaviour.h"

namespace fr {

class Kaishi final : public Behaviour {
  FR_COMPONENT(Kaishi)
 public:
  void ReloadScene();
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
