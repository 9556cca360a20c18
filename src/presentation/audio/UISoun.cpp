/*
 * Plays a clip on every enable, silently doing nothing when the clip or audio manager is missing.
 */
#include "presentation/audio/UISoun.h"

#include "shared/AudioManager.h"

namespace fr {

FR_REGISTER_COMPONENT(UISoun);

void UISoun::Fields(FieldVisitor& v) { Field(v, "soundClip", soundClip); }

void UISoun::OnEnable() {
  audioManager.Reset(AudioManager::Instance());
  if (audioManager && soundClip) audioManager->PlaySound(soundClip, 1.0f);
}

}  // namespace fr
