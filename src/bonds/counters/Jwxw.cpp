/*
 * Passes each attack to the counters, or does nothing without them.
 */
#include "bonds/counters/Jwxw.h"

#include "bonds/counters/Jwjb.h"

namespace fr {

FR_REGISTER_COMPONENT(Jwxw);

void Jwxw::OnItemAttack(Item*) {
  if (Jwjb* counters = Jwjb::Reach()) counters->IncrementMushroomCounts();
}

}  // namespace fr
