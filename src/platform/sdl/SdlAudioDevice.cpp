/*
 * Plays sounds by voice number through SDL_mixer. Play gives a looping clip to the single music
 * stream when that is free and otherwise takes a mixer channel, recording which one the voice got;
 * the later calls look the voice up in both places. Loaded files are kept by name until the device
 * is destroyed.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/core/Log.h"

namespace fr::sdl {
namespace {

constexpr int kChannels = 32;

// Clamps first, then scales to the mixer's range: 0.5 gives 64, and 1.7 is held to 128.
int MixVolume(float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning("no sound: the audio device could not be opened ({0})", Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
  for (auto& [file, music] : music_) Mix_FreeMusic(music);
  Mix_CloseAudio();
}

Mix_Chunk* SdlAudioDevice::Chunk(const AudioClip& clip) {
  if (auto it = chunks_.find(clip.file); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
  if (!chunk) Log::Error("the sound {0} could not be loaded: {1}", clip.file, Mix_GetError());
  // A failed load is stored as null too, so the error is logged once per file and later plays of
  // it end quietly.
  chunks_[clip.file] = chunk;
  return chunk;
}

void SdlAudioDevice::Play(std::uint64_t voice, const AudioClip& clip, float volume, bool loop) {
  if (!open_) return;
  // Paused music still counts as playing, so a second loop started meanwhile goes to a channel. A
  // file that cannot be played as music falls through to a channel as well.
  if (loop && (!musicVoice_ || !Mix_PlayingMusic())) {
    Mix_Music*& music = music_[clip.file];
    if (!music) music = Mix_LoadMUS(clip.file.c_str());
    if (music && Mix_PlayMusic(music, -1) == 0) {
      Mix_VolumeMusic(MixVolume(volume));
      musicVoice_ = voice;
      return;
    }
  }
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return;  // every channel busy: this effect is dropped
  Mix_Volume(channel, MixVolume(volume));
  // The mixer reuses a channel once its sound has ended, while the old voice may still map to it.
  // Dropping that entry keeps a later Stop or SetVolume for the old voice from reaching the new
  // sound.
  for (auto it = channels_.begin(); it != channels_.end();) {
    it = it->second == channel ? channels_.erase(it) : std::next(it);
  }
  channels_[voice] = channel;
  if (loop) {
    loopingChannels_.insert(channel);
  } else {
    loopingChannels_.erase(channel);
  }
}

void SdlAudioDevice::Hold(bool held) {
  if (!open_ || held == held_) return;
  held_ = held;
  if (!held) {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (loopingChannels_.count(channel) == 0) Mix_HaltChannel(channel);
    }
  }
  SDL_PauseAudio(held ? 1 : 0);
}

void SdlAudioDevice::Pause(std::uint64_t voice) {
  if (voice == musicVoice_) Mix_PauseMusic();
  if (auto it = channels_.find(voice); it != channels_.end()) Mix_Pause(it->second);
}

void SdlAudioDevice::Resume(std::uint64_t voice) {
  if (voice == musicVoice_) Mix_ResumeMusic();
  if (auto it = channels_.find(voice); it != channels_.end()) Mix_Resume(it->second);
}

void SdlAudioDevice::Stop(std::uint64_t voice) {
  if (voice == musicVoice_) {
    Mix_HaltMusic();
    musicVoice_ = 0;
  }
  if (auto it = channels_.find(voice); it != channels_.end()) {
    Mix_HaltChannel(it->second);
    channels_.erase(it);
  }
}

void SdlAudioDevice::SetVolume(std::uint64_t voice, float volume) {
  if (voice == musicVoice_) Mix_VolumeMusic(MixVolume(volume));
  if (auto it = channels_.find(voice); it != channels_.end()) Mix_Volume(it->second, MixVolume(volume));
}

}  // namespace fr::sdl
