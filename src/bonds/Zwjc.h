#pragma once
// The devour counter: the attack bonus every zombie a big-mouth flower devours adds for all of them.
// The bond info panel shows it; the devouring itself arrives with the big-mouth flower.
#include "platform/core/Behaviour.h"

namespace fr {

class Zwjc final : public Behaviour {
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
