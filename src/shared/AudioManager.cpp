/*
 * Plays one music track and many overlapping sounds on audio sources added to its own object.
 * Music reuses musicSource, and isMusicPaused tells PauseMusic and ResumeMusic apart from a plain
 * stop. Each sound gets a source of its own, counted in soundQueue_ until the CleanUp coroutine
 * sees it end. Awake must have claimed the singleton before the sources exist, so the music and
 * volume methods test for them.
 */
#include "shared/AudioManager.h"

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/engine/Application.h"

namespace fr {

FR_REGISTER_COMPONENT(AudioManager);

AudioManager* AudioManager::Instance() {
  AudioManager* current = Singleton::Instance();
  // May return null: nothing is created without services or once quitting has been requested.
  if (current || !HasCurrentServices() || Application::isQuitRequested()) return current;
  std::vector<AudioManager*> found = FindObjectsOfType<AudioManager>(true);
  std::erase_if(found, [](const AudioManager* a) { return a->dying(); });
  if (found.empty()) {
    GameObject* object = GameObject::Create("AudioManager");
    return object->AddComponent<AudioManager>();  // its Awake makes it the singleton and keeps it across loads
  }
  AdoptInstance(found.front());
  // Keeps the first manager found and destroys the whole objects of the others, not just their
  // components.
  for (std::size_t i = 1; i < found.size(); ++i) Destroy(found[i]->gameObject());
  return found.front();
}

void AudioManager::Awake() {
  // A manager that does not get the claim adds no sources.
  if (!ClaimInstance()) return;
  musicSource.Reset(gameObject()->AddComponent<AudioSource>());
  // No clip is played on this source; it holds the volume that PlaySound multiplies into each new
  // sound.
  soundSource.Reset(gameObject()->AddComponent<AudioSource>());
  musicSource->loop = true;
}

void AudioManager::Methods(MethodBinder& m) {
  m.Method("ReplayMusic", &AudioManager::ReplayMusic);
  m.Method("StopMusic", &AudioManager::StopMusic);
  m.Method("PauseMusic", &AudioManager::PauseMusic);
  m.Method("ResumeMusic", &AudioManager::ResumeMusic);
  m.Method("SetMusicVolume", &AudioManager::SetMusicVolume);
  m.Method("SetSoundVolume", &AudioManager::SetSoundVolume);
}

const AudioClip* AudioManager::RandomClip(const std::vector<const AudioClip*>& clips) {
  if (clips.empty()) return nullptr;
  return clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

void AudioManager::PlaySound(const AudioClip* soundClip, float volume) {
  // The limit drops the new sound and leaves those already playing alone.
  if (static_cast<int>(soundQueue_.size()) >= maxConcurrentSounds) {
    Log::Info("Reached maximum concurrent sounds.");
    return;
  }
  const double now = Time::timeAsDouble();
  // Sounds in quick succession get quieter with the number still queued, so a burst does not pile
  // up in loudness: with three queued, a volume of 1 becomes 0.8^3 = 0.512. anyPlayed_ exempts the
  // first sound, which has no earlier time to compare with.
  if (anyPlayed_ && now - lastPlayTime_ < minIntervalForDecay) {
    volume *= static_cast<float>(std::pow(0.8, static_cast<double>(soundQueue_.size())));
  }
  auto* source = gameObject()->AddComponent<AudioSource>();
  source->clip = soundClip;
  source->SetVolume(volume * (soundSource ? soundSource->volume() : 1.0f));
  source->Play();
  soundQueue_.emplace_back(source);
  StartCoroutine(CleanUp(Ref<AudioSource>(source)));
  lastPlayTime_ = now;
  anyPlayed_ = true;
}

// Looks once per frame, and tests the Ref each time because the source may be destroyed during the
// wait. One queue entry is removed per finished sound, which frees a place under the limit.
Routine AudioManager::CleanUp(Ref<AudioSource> source) {
  while (source && source->isPlaying()) co_await NextFrame{};
  if (source) Destroy(source.get());
  if (!soundQueue_.empty()) soundQueue_.pop_front();
}

void AudioManager::PlayMusic(const AudioClip* musicClip, float volume, bool loop) {
  if (!musicSource) return;
  if (musicSource->isPlaying()) musicSource->Stop();
  musicSource->clip = musicClip;
  musicSource->loop = loop;
  // A negative volume means keep the current one; zero is a real volume and silences the music.
  if (volume >= 0.0f) musicSource->SetVolume(volume);
  musicSource->Play();
  isMusicPaused = false;
}

void AudioManager::ReplayMusic() {
  if (!musicSource || !musicSource->clip) {
    Log::Warning("No music clip set to replay.");
    return;
  }
  if (musicSource->isPlaying()) musicSource->Stop();
  isMusicPaused = false;
  // Hands the source's own clip, volume and loop setting back to PlayMusic, so the track restarts
  // unchanged.
  PlayMusic(musicSource->clip, musicSource->volume(), musicSource->loop);
}

void AudioManager::StopMusic() {
  if (musicSource && musicSource->isPlaying()) {
    musicSource->Stop();
    isMusicPaused = false;
  }
}

void AudioManager::PauseMusic() {
  // The flag is set only when playing music was really paused, so ResumeMusic does not start music
  // that was stopped.
  if (musicSource && musicSource->isPlaying() && !isMusicPaused) {
    musicSource->Pause();
    isMusicPaused = true;
  }
}

void AudioManager::ResumeMusic() {
  if (musicSource && isMusicPaused) {
    musicSource->UnPause();
    isMusicPaused = false;
  }
}

void AudioManager::SetMusicVolume(float volume) {
  if (musicSource) musicSource->SetVolume(volume);
}

// Affects sounds started from now on; those already playing keep the volume computed when they
// began.
void AudioManager::SetSoundVolume(float volume) {
  if (soundSource) soundSource->SetVolume(volume);
}

}  // namespace fr
