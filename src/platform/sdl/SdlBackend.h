#pragma once
// The window: an SDL window and renderer (hardware accelerated, else software), real input, sound
// through SDL_mixer. The view is the 16:9 design screen, letterboxed in whatever size the window has.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Backend.h"
#include "platform/engine/FramePacer.h"
#include "platform/input/InputQueue.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/SdlAudioDevice.h"

struct SDL_Window;
struct SDL_Renderer;

namespace fr::sdl {

class SdlBackend final : public Backend {
 public:
  // Throws std::runtime_error when no window can be opened.
  SdlBackend(const DisplaySettings& display, const FontFace& font);
  ~SdlBackend() override;

  bool CloseRequested() const override { return closeRequested_; }
  void ApplyDisplay(const DisplaySettings& display) override;
  DesktopSize desktop() const override;
  void OpenUrl(const std::string& url) override;
  AudioDevice& audio() override { return *audio_; }

  void Present(const std::vector<DrawItem>& items, const View& view);
  // Sleeps until the next frame may begin (see FramePacer): the target frame rate's cap, and with vsync
  // one refresh where the present itself did not wait for it.
  void PaceFrame();
  // Takes the device's events without a frame, for a loop that is not running the engine (a paused replay).
  void CollectNow(std::vector<InputEvent>& events) { CollectInput(0, events); }
  // See SdlAudioDevice::Hold.
  void HoldSound(bool held) { audio_->Hold(held); }

 protected:
  void CollectInput(std::uint64_t frame, std::vector<InputEvent>& events) override;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawListRenderer> drawer_;
  std::unique_ptr<SdlAudioDevice> audio_;
  DisplaySettings display_;
  FramePacer pacer_;
  bool closeRequested_ = false;
};

}  // namespace fr::sdl
