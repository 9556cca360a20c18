#pragma once
// The bench and star merging. What the board needs of it now: the bench positions in bench order, and
// the merge check it runs when a plant comes back to the bench. Merging itself arrives with star
// merging; until then the check only raises OnMergeCheck.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace fr {

class SjplantManager final : public Behaviour {
  FR_COMPONENT(SjplantManager)
 public:
  std::vector<Ref<Transform>> plantPositions;
  // Raised by every merge check, for what merges the bench.
  Event<> OnMergeCheck;

  void TryUpgradePlants() { OnMergeCheck.Raise(); }

  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
