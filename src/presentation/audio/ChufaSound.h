#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class AudioManager;

// Plays its clip when PlaySound is called (bound in the scene).
class ChufaSound final : public Behaviour {
  FR_COMPONENT(ChufaSound)
 public:
  const AudioClip* soundClip = nullptr;
  Ref<AudioManager> audioSource;
  void Start() override;
  void PlaySound();
  void Methods(MethodBinder& m) override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
