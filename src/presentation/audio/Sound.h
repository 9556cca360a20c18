#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class AudioManager;

// Plays its clip when it becomes active.
class Sound final : public Behaviour {
  FR_COMPONENT(Sound)
 public:
  const AudioClip* soundClip = nullptr;
  Ref<AudioManager> audioSource;
  void OnEnable() override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
