/*
 * Hands a clip to the shared audio manager as music when enabled, and can stop the music on
 * request.
 */
#include "presentation/audio/BgSound.h"

#include "platform/core/Log.h"
#include "shared/AudioManager.h"

namespace fr {

FR_REGISTER_COMPONENT(BgSound);

void BgSound::Fields(FieldVisitor& v) { Field(v, "soundClip", soundClip); }

void BgSound::Methods(MethodBinder& m) { m.Method("StopSound", &BgSound::StopSound); }

void BgSound::OnEnable() {
  audioManager.Reset(AudioManager::Instance());
  // Either one missing gives the same warning and no music.
  if (!soundClip || !audioManager) {
    Log::Warning("AudioClip is not assigned or AudioManager is not initialized.");
    return;
  }
  audioManager->PlayMusic(soundClip, -1.0f, true);
}

void BgSound::StopSound() {
  if (!audioManager) {
    Log::Warning("AudioManager is not initialized.");
    return;
  }
  // Names no clip: it asks the manager to stop its music, whoever started it.
  audioManager->StopMusic();
}

}  // namespace fr
