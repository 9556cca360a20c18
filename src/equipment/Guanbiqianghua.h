#pragma once
// On an enhancement card: its click closes the offers (after the card's own effects have run).
#include "platform/core/Behaviour.h"

namespace fr {

class EnhancementManager;

class Guanbiqianghua final : public Behaviour {
  FR_COMPONENT(Guanbiqianghua)
 public:
  Ref<EnhancementManager> enhancementManager;

  void Guanbi();

  void Methods(MethodBinder& m) override;
  void Start() override;
};

}  // namespace fr
