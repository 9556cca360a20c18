#pragma once
#include "platform/core/Fields.h"

namespace fr {

// One attack direction: degrees counter-clockwise from +x, where the zombies come from.
struct AttackLine {
  float angle = 0.0f;
  void Fields(FieldVisitor& v) { Field(v, "angle", angle); }
};

}  // namespace fr
