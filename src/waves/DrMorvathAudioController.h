#pragma once
// The boss's sounds: its music, started a little after the boss appears, and the sounds its animation
// plays at points of its own.
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class AudioManager;

class DrMorvathAudioController final : public Behaviour {
  FR_COMPONENT(DrMorvathAudioController)
 public:
  const AudioClip* dengChang = nullptr;
  const AudioClip* fangZhi1 = nullptr;
  const AudioClip* fangZhi2 = nullptr;
  const AudioClip* beiJing = nullptr;
  Ref<AudioManager> audioSource;
  Ref<AudioManager> audioManager;

  // Animation events.
  void PlaydengChang();
  void PlayfangZhi1();
  void PlayfangZhi2();
  void Playbgsound();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void OnEnable() override;
  void Start() override;

 private:
  void Play(const AudioClip* clip);
};

}  // namespace fr
