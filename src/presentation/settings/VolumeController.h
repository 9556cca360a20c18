#pragma once
// The music and sound sliders: stored as "MusicVolume" and "SoundVolume" (0.5 each at first) and applied
// from the first frame. A value outside 0..1 is clamped and one that is not a number refused, with a
// warning, before it reaches the sound or the stored settings.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class AudioManager;

class VolumeController final : public Behaviour {
  FR_COMPONENT(VolumeController)
 public:
  static constexpr float defaultVolume = 0.5f;

  Ref<Slider> musicVolumeSlider;
  Ref<Slider> soundVolumeSlider;
  Ref<AudioManager> audioManager;

  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);
  // `value` made a usable volume for `key`: NaN gives the default, the rest is clamped to 0..1.
  static float Checked(const std::string& key, float value);

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
};

}  // namespace fr
