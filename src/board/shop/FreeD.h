#pragma once
// Bound to a control: banks eight free shop refreshes.
#include "platform/core/Behaviour.h"

namespace fr {

class FreeD final : public Behaviour {
  FR_COMPONENT(FreeD)
 public:
  static constexpr int kRefreshes = 8;
  void FreeDpai();
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
