#pragma once
// A zone that kills every zombie that enters it (zombies pushed or charmed off the field's far side).
#include "platform/core/Behaviour.h"

namespace fr {

class TriggerToKillZombie final : public Behaviour {
  FR_COMPONENT(TriggerToKillZombie)
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fr
