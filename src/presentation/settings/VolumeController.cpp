/*
 * Links the two sliders, the stored volumes and the audio manager. Start reads both volumes, shows
 * them and applies them; later slider moves go through the same two setters. Each value passes
 * Checked before it is applied or stored, whether it comes from the settings, a slider or a
 * caller.
 */
#include "presentation/settings/VolumeController.h"

#include <algorithm>
#include <cmath>

#include "platform/content/PlayerSettings.h"
#include "platform/core/Log.h"
#include "platform/ui/Selectable.h"
#include "shared/AudioManager.h"

namespace fr {

FR_REGISTER_COMPONENT(VolumeController);

namespace {
constexpr const char* kMusicKey = "MusicVolume";
constexpr const char* kSoundKey = "SoundVolume";
}  // namespace

void VolumeController::Fields(FieldVisitor& v) {
  Field(v, "musicVolumeSlider", musicVolumeSlider);
  Field(v, "soundVolumeSlider", soundVolumeSlider);
}

void VolumeController::Methods(MethodBinder& m) {
  m.Method("SetMusicVolume", &VolumeController::SetMusicVolume);
  m.Method("SetSoundVolume", &VolumeController::SetSoundVolume);
}

float VolumeController::Checked(const std::string& key, float value) {
  // Tested before the clamp, since NaN compares false with both bounds and would pass through
  // std::clamp unchanged.
  if (std::isnan(value)) {
    Log::Warning("refused the volume {0} = NaN; using {1}", key, defaultVolume);
    return defaultVolume;
  }
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  // A stored 1.3 becomes 1 and is reported; a value already in range comes back unequal to nothing
  // and stays silent.
  if (clamped != value) Log::Warning("the volume {0} = {1} is outside 0..1; using {2}", key, value, clamped);
  return clamped;
}

void VolumeController::Start() {
  // Instance can return null, for example while the application quits, so the setters test the
  // Ref. They store the volume even then.
  audioManager.Reset(AudioManager::Instance());
  const float music = Checked(kMusicKey, PlayerSettings::GetFloat(kMusicKey, defaultVolume));
  const float sound = Checked(kSoundKey, PlayerSettings::GetFloat(kSoundKey, defaultVolume));
  if (musicVolumeSlider) musicVolumeSlider->SetValueWithoutNotify(music);
  if (soundVolumeSlider) soundVolumeSlider->SetValueWithoutNotify(sound);
  // The setter also writes the checked value back, so a bad stored volume is replaced and not
  // reported again at the next start.
  SetMusicVolume(music);
  SetSoundVolume(sound);
  const Ref<VolumeController> self(this);
  if (musicVolumeSlider)
    musicVolumeSlider->onValueChanged.AddListener([self](float value) {
      if (self) self->SetMusicVolume(value);
    });
  if (soundVolumeSlider)
    soundVolumeSlider->onValueChanged.AddListener([self](float value) {
      if (self) self->SetSoundVolume(value);
    });
}

void VolumeController::SetMusicVolume(float volume) {
  volume = Checked(kMusicKey, volume);
  if (audioManager) audioManager->SetMusicVolume(volume);
  PlayerSettings::SetFloat(kMusicKey, volume);
}

void VolumeController::SetSoundVolume(float volume) {
  volume = Checked(kSoundKey, volume);
  if (audioManager) audioManager->SetSoundVolume(volume);
  PlayerSettings::SetFloat(kSoundKey, volume);
}

}  // namespace fr
