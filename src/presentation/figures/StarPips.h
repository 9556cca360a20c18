#pragma once
// Shows a plant's star on the board: the first `star` of its pips, in a row centred under the plant,
// the rest hidden. The star is the one merging reads, from the plant's name.
#include <vector>

#include "platform/core/Behaviour.h"

namespace fr {

class Plantsx;

class StarPips final : public Behaviour {
  FR_COMPONENT(StarPips)
 public:
  Ref<Plantsx> plant;
  std::vector<Ref<GameObject>> pips;
  float spacing = 0.2f;

  void Fields(FieldVisitor& v) override;
  void Start() override;
};

}  // namespace fr
