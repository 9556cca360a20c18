/*
 * Turns the requests of sources into voices and ages them. AudioSystem gives each sound a fresh
 * id, keeps a Voice for it and passes the request to the device; Advance adds real time and stops
 * the voices that have run out. An AudioSource remembers just the id of its main clip, so its
 * one-shots are reached through the owner pointer instead. That pointer is raw, which is why
 * OnDisable must stop everything the source started.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace fr {

FR_REGISTER_COMPONENT(AudioSource);

// ---- Recording device ----

void RecordingAudioDevice::Play(std::uint64_t voice, const AudioClip& clip, float volume, bool loop) {
  // Dropping the oldest entry before adding one holds the list at kKept.
  if (recent_.size() == kKept) recent_.pop_front();
  recent_.push_back(Played{clip.path, volume, loop, Engine::Current().clock().unscaledTime()});
  ++playsByClip_[clip.path];
  ++plays_;
  volumes_[voice] = volume;
}
void RecordingAudioDevice::Pause(std::uint64_t) {}
void RecordingAudioDevice::Resume(std::uint64_t) {}
void RecordingAudioDevice::Stop(std::uint64_t voice) {
  volumes_.erase(voice);
  ++stops_;
}
void RecordingAudioDevice::SetVolume(std::uint64_t voice, float volume) {
  // Looks the voice up rather than indexing the map, which would bring a stopped voice back as an
  // entry.
  if (const auto it = volumes_.find(voice); it != volumes_.end()) it->second = volume;
}
int RecordingAudioDevice::plays(const std::string& clip) const {
  const auto it = playsByClip_.find(clip);
  return it == playsByClip_.end() ? 0 : it->second;
}
float RecordingAudioDevice::volumeOf(std::uint64_t voice) const {
  const auto it = volumes_.find(voice);
  return it == volumes_.end() ? -1.0f : it->second;
}

// ---- System ----

std::uint64_t AudioSystem::Start(AudioSource* owner, const AudioClip& clip, float volume, bool loop) {
  const std::uint64_t id = ++lastId_;
  // The sound's share of its source's volume, kept for later changes: 0.3 from a source at 0.6 is
  // a share of 0.5, so raising the source to 0.8 plays it at 0.4. At source volume 0 no share can
  // be worked out, and 1 is used.
  const float scale = owner->volume() > 0.0f ? volume / owner->volume() : 1.0f;
  voices_.push_back(Voice{id, owner, &clip, scale, loop, false, 0.0});
  device_.Play(id, clip, volume, loop);
  return id;
}

const AudioSystem::Voice* AudioSystem::Find(std::uint64_t voice) const {
  for (const Voice& v : voices_) {
    if (v.id == voice) return &v;
  }
  return nullptr;
}

void AudioSystem::Pause(std::uint64_t voice, bool paused) {
  for (Voice& v : voices_) {
    if (v.id != voice || v.paused == paused) continue;
    v.paused = paused;
    paused ? device_.Pause(voice) : device_.Resume(voice);
  }
}

void AudioSystem::Stop(std::uint64_t voice) {
  // A source may still hold the id of a clip that ended by itself. Ids are not reused, so such a
  // late Stop finds nothing and the device hears of each end once.
  if (!Find(voice)) return;
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
  device_.Stop(voice);
}

void AudioSystem::StopAll(const AudioSource* owner) {
  // The ids are gathered first because Stop erases from voices_, which would break the loop
  // walking it.
  std::vector<std::uint64_t> ids;
  for (const Voice& v : voices_) {
    if (v.owner == owner) ids.push_back(v.id);
  }
  for (std::uint64_t id : ids) Stop(id);
}

void AudioSystem::SetVolume(const AudioSource* owner, float volume) {
  for (const Voice& v : voices_) {
    if (v.owner == owner) device_.SetVolume(v.id, volume * v.volumeScale);
  }
}

bool AudioSystem::IsPlaying(std::uint64_t voice) const {
  const Voice* v = Find(voice);
  return v && !v->paused;
}

float AudioSystem::Elapsed(std::uint64_t voice) const {
  const Voice* v = Find(voice);
  return v ? static_cast<float>(v->elapsed) : 0.0f;
}

void AudioSystem::Advance(double realSeconds) {
  std::vector<std::uint64_t> ended;
  for (Voice& v : voices_) {
    if (v.paused) continue;
    v.elapsed += realSeconds;
    if (v.loop) {
      // Wraps the position: 2.5 s into a 2 s loop reads 0.5. A length of 0 is left out, since fmod
      // by 0 gives NaN.
      if (v.clip->length > 0.0f) v.elapsed = std::fmod(v.elapsed, static_cast<double>(v.clip->length));
    } else if (v.elapsed >= v.clip->length) {
      ended.push_back(v.id);
    }
  }
  // Stopped after the walk, for the same reason as in StopAll.
  for (std::uint64_t id : ended) Stop(id);
}

// ---- Source ----

void AudioSource::Fields(FieldVisitor& v) {
  Field(v, "clip", clip);
  Field(v, "volume", volume_);
  Field(v, "loop", loop);
  Field(v, "playOnAwake", playOnAwake);
}

void AudioSource::Methods(MethodBinder& m) {
  m.Method("Play", &AudioSource::Play);
  m.Method("Pause", &AudioSource::Pause);
  m.Method("UnPause", &AudioSource::UnPause);
  m.Method("Stop", &AudioSource::Stop);
  m.Method("SetVolume", &AudioSource::SetVolume);
}

void AudioSource::OnEnable() {
  // Plays on the first enabling alone; a source switched off and on again stays silent until Play
  // is called.
  if (playOnAwake && !enabledOnce_) Play();
  enabledOnce_ = true;
}

void AudioSource::OnDisable() {
  Engine::Current().audio().StopAll(this);
  voice_ = 0;
}

void AudioSource::SetVolume(float volume) {
  volume_ = Mathf::Clamp01(volume);
  Engine::Current().audio().SetVolume(this, volume_);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled() || !clip) return;
  AudioSystem& audio = Engine::Current().audio();
  // Replaces the main clip and leaves one-shots playing.
  if (voice_) audio.Stop(voice_);
  voice_ = audio.Start(this, *clip, volume_, loop);
}

void AudioSource::Pause() {
  if (voice_) Engine::Current().audio().Pause(voice_, true);
}

void AudioSource::UnPause() {
  if (voice_) Engine::Current().audio().Pause(voice_, false);
}

void AudioSource::Stop() {
  if (voice_) Engine::Current().audio().Stop(voice_);
  voice_ = 0;
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  if (!isActiveAndEnabled() || !oneShot) return;
  // The id is not kept, so Pause and Stop do not touch a one-shot; SetVolume and OnDisable do.
  Engine::Current().audio().Start(this, *oneShot, volume_ * Mathf::Clamp01(volumeScale), false);
}

bool AudioSource::isPlaying() const { return voice_ && Engine::Current().audio().IsPlaying(voice_); }

float AudioSource::time() const { return voice_ ? Engine::Current().audio().Elapsed(voice_) : 0.0f; }

}  // namespace fr
