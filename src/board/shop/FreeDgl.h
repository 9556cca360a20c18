#pragma once
// Bound to a control: switches the shop's chance of earning a free refresh with each refresh.
#include "platform/core/Behaviour.h"

namespace fr {

class FreeDgl final : public Behaviour {
  FR_COMPONENT(FreeDgl)
 public:
  bool qiYong = false;
  float gaiLv = 0.0f;
  void Gailui();
  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
