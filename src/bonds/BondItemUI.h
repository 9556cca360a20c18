#pragma once
// One bond's entry in the bond list. What the board needs of it now: re-applying every active bond
// after a plant reaches the field. Entries, and the effects they apply, arrive with the bond panel;
// until then there are none, and a re-application only raises OnReapplyAll.
#include "platform/core/Event.h"

namespace fr {

class BondItemUI {
 public:
  static void ReapplyAllBonds() { OnReapplyAll().Raise(); }
  // Raised by every ReapplyAllBonds, for what re-applies bond effects; one event per engine.
  static Event<>& OnReapplyAll();
};

}  // namespace fr
