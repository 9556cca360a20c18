#pragma once
// Shows where the coming wave will walk: during its countdown, a marker at the street end of every row
// the spawner has planned zombies for, with how many; all gone once the wave starts. The spawner's plan
// is the one truth; the markers only follow it.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class WavePreview final : public Behaviour {
  FR_COMPONENT(WavePreview)
 public:
  std::vector<Ref<GameObject>> markers;  // one per row, from row 1 down
  std::vector<Ref<Text>> counts;         // the same order; may be shorter
  std::string countFormat = "×{0}";

  void Fields(FieldVisitor& v) override;
  void LateUpdate() override;
};

}  // namespace fr
