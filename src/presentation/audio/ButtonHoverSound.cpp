/*
 * Plays a clip through the shared audio manager on hover.
 */
#include "presentation/audio/ButtonHoverSound.h"

#include "shared/AudioManager.h"

namespace fr {

FR_REGISTER_COMPONENT(ButtonHoverSound);

void ButtonHoverSound::Fields(FieldVisitor& v) { Field(v, "audioClip", audioClip); }

void ButtonHoverSound::Start() { audioManager.Reset(AudioManager::Instance()); }

void ButtonHoverSound::OnPointerEnter(PointerEventData&) {
  // Stays silent, with no warning, when the clip or manager is missing.
  if (audioManager && audioClip) audioManager->PlaySound(audioClip, 1.0f);
}

}  // namespace fr
