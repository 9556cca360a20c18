#pragma once
// A newcomer: buys whatever it can afford from the left, plants the bench onto the lawn left to right
// and top to bottom while the lawn takes it, takes the first offer and collects the supply draw. It
// never plans a merge, never refreshes and never buys experience.
#include "autoplay/Policy.h"

namespace fr::autoplay {

class NaivePolicy final : public Policy {
 public:
  Action Decide(const BoardView& view) override;
};

}  // namespace fr::autoplay
