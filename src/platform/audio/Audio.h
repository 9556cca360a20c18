#pragma once
// Sound. An AudioSource plays one clip at a time (and any number of one-shots over it); playback runs in
// real time, not stretched by the time scale. A non-looping clip ends by itself when its length has
// played. Disabling or destroying the source stops its sounds. The device that makes them heard is the
// backend's; the headless one keeps a bounded record of the requests, for tests.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace fr {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void Play(std::uint64_t voice, const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Pause(std::uint64_t voice) = 0;
  virtual void Resume(std::uint64_t voice) = 0;
  virtual void Stop(std::uint64_t voice) = 0;
  virtual void SetVolume(std::uint64_t voice, float volume) = 0;
};

// Remembers what was asked of it in bounded memory, however long the run: how often each clip was
// played, the last kKept sounds, and the volumes of the voices still playing.
class RecordingAudioDevice final : public AudioDevice {
 public:
  struct Played {
    std::string clip;
    float volume;
    bool loop;
    double time;  // unscaled seconds since start
  };
  void Play(std::uint64_t voice, const AudioClip& clip, float volume, bool loop) override;
  void Pause(std::uint64_t voice) override;
  void Resume(std::uint64_t voice) override;
  void Stop(std::uint64_t voice) override;
  void SetVolume(std::uint64_t voice, float volume) override;

  static constexpr std::size_t kKept = 64;

  // The last kKept sounds, oldest first.
  const std::deque<Played>& recent() const { return recent_; }
  std::uint64_t plays() const { return plays_; }
  int plays(const std::string& clip) const;
  int stops() const { return stops_; }
  // The volume of a voice still playing; -1 for one stopped or never started.
  float volumeOf(std::uint64_t voice) const;

 private:
  std::deque<Played> recent_;
  std::map<std::string, int, std::less<>> playsByClip_;
  std::uint64_t plays_ = 0;
  std::map<std::uint64_t, float> volumes_;
  int stops_ = 0;
};

class AudioSource final : public Behaviour {
  FR_COMPONENT(AudioSource)
 public:
  const AudioClip* clip = nullptr;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  void SetVolume(float volume);  // 0..1; a playing sound changes at once

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // Plays `clip` once over whatever is playing, at volume x volumeScale.
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
  bool isPlaying() const;
  float time() const;  // seconds played of the current clip

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float volume_ = 1.0f;
  std::uint64_t voice_ = 0;
  bool enabledOnce_ = false;
};

// Every sound playing, advanced by real time each frame.
class AudioSystem {
 public:
  explicit AudioSystem(AudioDevice& device) : device_(device) {}
  std::uint64_t Start(AudioSource* owner, const AudioClip& clip, float volume, bool loop);
  void Pause(std::uint64_t voice, bool paused);
  void Stop(std::uint64_t voice);
  void StopAll(const AudioSource* owner);
  void SetVolume(const AudioSource* owner, float volume);
  bool IsPlaying(std::uint64_t voice) const;
  float Elapsed(std::uint64_t voice) const;
  void Advance(double realSeconds);

 private:
  struct Voice {
    std::uint64_t id;
    const AudioSource* owner;
    const AudioClip* clip;
    float volumeScale;  // a one-shot's share of its source's volume
    bool loop;
    bool paused;
    double elapsed;
  };
  const Voice* Find(std::uint64_t voice) const;
  AudioDevice& device_;
  std::vector<Voice> voices_;
  std::uint64_t lastId_ = 0;
};

}  // namespace fr
