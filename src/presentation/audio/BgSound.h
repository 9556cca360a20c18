#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class AudioManager;

// Starts its clip as looping music, at the current music volume, when it becomes active.
class BgSound final : public Behaviour {
  FR_COMPONENT(BgSound)
 public:
  const AudioClip* soundClip = nullptr;
  Ref<AudioManager> audioManager;
  void OnEnable() override;
  void StopSound();
  void Methods(MethodBinder& m) override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
