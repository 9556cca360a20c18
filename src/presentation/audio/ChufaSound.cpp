/*
 * Plays a clip through the shared audio manager when content calls PlaySound by name.
 */
#include "presentation/audio/ChufaSound.h"

#include "platform/core/Log.h"
#include "shared/AudioManager.h"

namespace fr {

FR_REGISTER_COMPONENT(ChufaSound);

void ChufaSound::Fields(FieldVisitor& v) { Field(v, "soundClip", soundClip); }

void ChufaSound::Methods(MethodBinder& m) { m.Method("PlaySound", &ChufaSound::PlaySound); }

void ChufaSound::Start() { audioSource.Reset(AudioManager::Instance()); }

void ChufaSound::PlaySound() {
  if (!soundClip) {
    Log::Warning("AudioClip is not assigned.");
    return;
  }
  // A missing manager is passed over silently; only a missing clip is logged.
  if (audioSource) audioSource->PlaySound(soundClip, 1.0f);
}

}  // namespace fr
