/*
 * Keeps the one Refusal event that raisers and listeners share, built on first use.
 */
#include "board/planting/Refusal.h"

namespace fr {

Event<Refusal::Reason>& Refusal::raised() {
  static Event<Reason> event;
  return event;
}

}  // namespace fr
