#pragma once
// Sound through SDL_mixer: effects on a pool of channels, one looping track as music. When no audio
// device can be opened the game goes on silent, with one warning.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/audio/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace fr::sdl {

class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice();
  ~SdlAudioDevice() override;

  void Play(std::uint64_t voice, const AudioClip& clip, float volume, bool loop) override;
  void Pause(std::uint64_t voice) override;
  void Resume(std::uint64_t voice) override;
  void Stop(std::uint64_t voice) override;
  void SetVolume(std::uint64_t voice, float volume) override;
  // Silence while a run is played back faster than it is heard: nothing is mixed meanwhile. On release the
  // effects started meanwhile are dropped rather than heard at once; music and loops go on.
  void Hold(bool held);

 private:
  Mix_Chunk* Chunk(const AudioClip& clip);
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Music*> music_;
  std::map<std::uint64_t, int> channels_;  // voice -> channel
  std::uint64_t musicVoice_ = 0;
  std::set<int> loopingChannels_;
  bool held_ = false;
};

}  // namespace fr::sdl
