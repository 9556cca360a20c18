#pragma once
// What the engine needs from the machine it runs on. The SDL backend opens a window, a sound device and
// reads the devices; the headless backend does none of that and records what it was asked.
#include <cstdint>
#include <string>

namespace fr {

class AudioDevice;
class InputState;

struct DisplaySettings {
  int width = 1920;
  int height = 1080;
  bool fullScreen = true;
  int targetFrameRate = -1;  // -1: as fast as vsync allows
  int sleepTimeout = -2;     // Screen::NeverSleep (-1) or Screen::SystemSetting (-2), or seconds
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Feeds this frame's input events into `input` (already cleared of last frame's downs and ups).
  virtual void PollInput(InputState& input, std::uint64_t frame) = 0;
  // True once the user asked to close the game (window closed, signal).
  virtual bool CloseRequested() const = 0;
  virtual void ApplyDisplay(const DisplaySettings& display) = 0;
  // Opens an already validated http(s) address in the system browser.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual AudioDevice& audio() = 0;
};

}  // namespace fr
