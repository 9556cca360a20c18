#pragma once
// The devour counter: the attack bonus every zombie a big-mouth flower devours adds for all of them.
// The bond info panel shows it. A count made before the counter's first tick (a flower that devoured in
// the frame the counter was made) is kept: the bonus starts at 0 when the counter is created, not when it
// first ticks.
#include "platform/core/Singleton.h"

namespace fr {

class Zwjc final : public Singleton<Zwjc> {
  FR_COMPONENT(Zwjc)
 public:
  int addPower = 0;

  // The scene's counter; one found in the scene, else a new "Zwjc Singleton" object made on first use.
  static Zwjc* Instance();
  void IncreaseAddPower() { ++addPower; }
  int GetAddPower() const { return addPower; }

  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
