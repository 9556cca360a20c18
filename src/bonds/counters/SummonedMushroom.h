#pragma once
// A mushroom the king-mushroom bond summons: it shows for `strikeDelay` seconds, then strikes the
// zombies once (its status effect with the zombie's own duration for it, then its damage), lingers for
// `lingerTime` seconds and removes itself. With `firstOfEachRow` it strikes only the zombie nearest the
// house in each row that is not charmed yet; otherwise every zombie still in play.
#include "platform/core/Behaviour.h"
#include "waves/ZombieEffect.h"

namespace fr {

class SummonedMushroom final : public Behaviour {
  FR_COMPONENT(SummonedMushroom)
 public:
  ZombieEffect zombieEffect = ZombieEffect::None;
  int damage = 0;
  bool firstOfEachRow = false;
  float strikeDelay = 0.6f;
  float lingerTime = 0.4f;

  // The zombies it strikes, now.
  void Strike();

  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  Routine StrikeLater();
};

}  // namespace fr
