/*
 * Plays a clip once through the shared audio manager each time it is enabled.
 */
#include "presentation/audio/Sound.h"

#include "platform/core/Log.h"
#include "shared/AudioManager.h"

namespace fr {

FR_REGISTER_COMPONENT(Sound);

void Sound::Fields(FieldVisitor& v) { Field(v, "soundClip", soundClip); }

void Sound::OnEnable() {
  audioSource.Reset(AudioManager::Instance());
  // Only a missing clip is logged.
  if (!soundClip) {
    Log::Warning("AudioClip is not assigned.");
    return;
  }
  if (audioSource) audioSource->PlaySound(soundClip, 1.0f);
}

}  // namespace fr
