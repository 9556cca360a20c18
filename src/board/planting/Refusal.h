#pragma once
// What the board turned down of something the player did. The board keeps its own sound and log line and
// raises the reason here, upwards: whatever tells the player (a banner) listens, and the board knows
// nothing of it. Listeners subscribe with their owner, so one from an unloaded scene is never called.
#include "platform/core/Event.h"
#include "platform/core/Fields.h"

namespace fr {

class Refusal {
 public:
  enum class Reason {
    BenchFull,    // a card bought with every bench place taken
    KindLimit,    // a new kind moved onto a lawn that holds as many kinds as the level allows
    KindFull,     // a sixth plant of one kind moved onto the lawn
    LeftOnPanel,  // drawn plants that a full bench left on the supply panel
  };

  static Event<Reason>& raised();
  static void Raise(Reason reason) { raised().Raise(reason); }
};

}  // namespace fr
FR_ENUM_NAMES(fr::Refusal::Reason, "BenchFull", "KindLimit", "KindFull", "LeftOnPanel");
