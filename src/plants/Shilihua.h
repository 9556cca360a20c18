#pragma once
// Creates a copy of a template just below itself when it starts: a shadow or a drop under an effect.
#include "platform/core/Behaviour.h"

namespace fr {

class Shilihua final : public Behaviour {
  FR_COMPONENT(Shilihua)
 public:
  static constexpr float kDrop = 0.22f;

  Ref<GameObject> targetPrefab;

  void Fields(FieldVisitor& v) override;
  void Start() override;
};

}  // namespace fr
