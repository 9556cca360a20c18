#pragma once
// Says in the top bar that the battle runs in endless mode: from the start of an endless battle, and
// from "继续无尽模式" on after a win. The spawner's flag is the one truth; the marker only follows it.
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class EndlessMarker final : public Behaviour {
  FR_COMPONENT(EndlessMarker)
 public:
  Ref<Graphic> marker;

  void Fields(FieldVisitor& v) override;
  void LateUpdate() override;
};

}  // namespace fr
