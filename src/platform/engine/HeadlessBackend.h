#pragma once
// No window, no sound device: input comes from a script and display requests are recorded.
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/engine/Backend.h"
#include "platform/input/InputScript.h"

namespace fr {

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend() = default;
  explicit HeadlessBackend(InputScript script) : script_(std::move(script)) {}

  bool CloseRequested() const override { return false; }
  void ApplyDisplay(const DisplaySettings& display) override {
    if (DisplaySettings::ResizesWindow(display_, display)) windowSize_ = {display.width, display.height};
    display_ = display;
    ++displayChanges_;
  }
  DesktopSize desktop() const override { return desktop_; }
  // No desktop by default: any positive size fits. Tests give one.
  void SetDesktop(DesktopSize desktop) { desktop_ = desktop; }
  void OpenUrl(const std::string& url) override { openedUrls_.push_back(url); }
  RecordingAudioDevice& audio() override { return audio_; }

  const DisplaySettings& display() const { return display_; }
  int displayChanges() const { return displayChanges_; }
  // The size a window would have out of full screen, resized by the rule the window follows.
  DesktopSize windowSize() const { return windowSize_; }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  InputScript& script() { return script_; }

 protected:
  void CollectInput(std::uint64_t frame, std::vector<InputEvent>& events) override { script_.TakeDue(frame, events); }

 private:
  InputScript script_;
  DisplaySettings display_;
  DesktopSize desktop_;
  DesktopSize windowSize_{display_.width, display_.height};
  int displayChanges_ = 0;
  std::vector<std::string> openedUrls_;
  RecordingAudioDevice audio_;
};

}  // namespace fr
