#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class AudioManager;

// Plays its clip when it becomes active.
class UISoun final : public Behaviour {
  FR_COMPONENT(UISoun)
 public:
  const AudioClip* soundClip = nullptr;
  Ref<AudioManager> audioManager;
  void OnEnable() override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
