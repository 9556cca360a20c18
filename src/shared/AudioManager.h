#pragma once
// The one place sound goes through: one looping music channel, and every effect on a source of its
// own, capped at 20 at a time and turned down when effects crowd in.
#include <deque>
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/core/Singleton.h"

namespace fr {

class AudioManager final : public Singleton<AudioManager, SingletonLifetime::Persistent> {
  FR_COMPONENT(AudioManager)
 public:
  static constexpr int maxConcurrentSounds = 20;
  static constexpr float minIntervalForDecay = 0.05f;

  Ref<AudioSource> musicSource;
  Ref<AudioSource> soundSource;  // never plays; its volume is the effects volume
  bool isMusicPaused = false;

  // The singleton: found in the scene, or made (and kept across scene loads) on first use; none once
  // the application is quitting.
  static AudioManager* Instance();

  void PlaySound(const AudioClip* soundClip, float volume);
  // One clip drawn uniformly from `clips`; null when there are none.
  static const AudioClip* RandomClip(const std::vector<const AudioClip*>& clips);
  void PlayMusic(const AudioClip* musicClip, float volume, bool loop);
  void ReplayMusic();
  void StopMusic();
  void PauseMusic();
  void ResumeMusic();
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);
  std::size_t soundsPlaying() const { return soundQueue_.size(); }

  void Awake() override;
  void Methods(MethodBinder& m) override;

 private:
  Routine CleanUp(Ref<AudioSource> source);

  std::deque<Ref<AudioSource>> soundQueue_;
  // One time is enough: only the most recent accepted sound is ever compared against.
  double lastPlayTime_ = 0.0;
  bool anyPlayed_ = false;
};

}  // namespace fr
