/*
 * Passes the boss's clips to the audio manager: effects through Play at full volume, the
 * background music as a loop. Start fills both manager references with the same instance, and a
 * missing clip or manager means silence.
 */
#include "waves/DrMorvathAudioController.h"

#include "shared/AudioManager.h"

namespace fr {

FR_REGISTER_COMPONENT(DrMorvathAudioController);

void DrMorvathAudioController::Fields(FieldVisitor& v) {
  Field(v, "dengChang", dengChang);
  Field(v, "fangZhi1", fangZhi1);
  Field(v, "fangZhi2", fangZhi2);
  Field(v, "beiJing", beiJing);
}

void DrMorvathAudioController::Methods(MethodBinder& m) {
  m.Method("PlaydengChang", &DrMorvathAudioController::PlaydengChang);
  m.Method("PlayfangZhi1", &DrMorvathAudioController::PlayfangZhi1);
  m.Method("PlayfangZhi2", &DrMorvathAudioController::PlayfangZhi2);
  m.Method("Playbgsound", &DrMorvathAudioController::Playbgsound);
}

// Runs at every enabling, so enabling the object again requests the music again. Start must have
// filled audioSource before the 3.3 seconds are over, or the request is skipped.
void DrMorvathAudioController::OnEnable() { Invoke("Playbgsound", 3.3f); }

void DrMorvathAudioController::Start() {
  audioSource.Reset(AudioManager::Instance());
  audioManager.Reset(AudioManager::Instance());
}

void DrMorvathAudioController::Play(const AudioClip* clip) {
  if (clip && audioManager) audioManager->PlaySound(clip, 1.0f);
}

void DrMorvathAudioController::PlaydengChang() { Play(dengChang); }
void DrMorvathAudioController::PlayfangZhi1() { Play(fangZhi1); }
void DrMorvathAudioController::PlayfangZhi2() { Play(fangZhi2); }

void DrMorvathAudioController::Playbgsound() {
  if (beiJing && audioSource) audioSource->PlayMusic(beiJing, -1.0f, true);
}

}  // namespace fr
