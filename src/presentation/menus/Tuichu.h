#pragma once
// "Quit": ends the game the orderly way, after the current frame, so quit callbacks run and the settings
// are written.
#include "platform/core/Behaviour.h"

namespace fr {

class Tuichu final : public Behaviour {
  FR_COMPONENT(Tuichu)
 public:
  void OnExitGame();
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
