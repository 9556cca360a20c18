#pragma once
// The settings' vertical-sync toggle, stored as "VSync" (1, the default: frames keep step with the
// screen; 0: they run up to the target frame rate) and applied when the scene starts.
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class VSyncSetting final : public Behaviour {
  FR_COMPONENT(VSyncSetting)
 public:
  Ref<Toggle> toggle;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Apply(bool on);
};

}  // namespace fr
