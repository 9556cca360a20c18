#pragma once
// What the engine needs from the machine it runs on. The SDL backend opens a window, a sound device and
// reads the devices; the headless backend does none of that and records what it was asked.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/InputQueue.h"
#include "platform/input/InputSource.h"
#include "platform/input/RunRecord.h"

namespace fr {

class AudioDevice;

struct DisplaySettings {
  int width = 1920;
  int height = 1080;
  bool fullScreen = true;
  int targetFrameRate = -1;  // the most frames a second; -1: no cap of its own
  bool vSync = true;         // present in step with the screen's refresh
  int sleepTimeout = -2;     // Screen::NeverSleep (-1) or Screen::SystemSetting (-2), or seconds

  // Whether applying `wanted` over `applied` sets the window to wanted's size: in a window, when the size
  // changed or the window leaves full screen. A size chosen in full screen waits for that, and leaving
  // full screen alone would bring back the window's old size.
  static bool ResizesWindow(const DisplaySettings& applied, const DisplaySettings& wanted) {
    return !wanted.fullScreen && (applied.fullScreen || wanted.width != applied.width || wanted.height != applied.height);
  }

  // A window size the desktop can show: both sides positive and, when the desktop's size is known (not
  // 0), no larger than it.
  static bool Fits(int width, int height, int desktopWidth, int desktopHeight) {
    return width > 0 && height > 0 && (desktopWidth <= 0 || width <= desktopWidth) && (desktopHeight <= 0 || height <= desktopHeight);
  }
};

struct DesktopSize {
  int width = 0;  // 0: unknown
  int height = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Feeds this frame's input events into `input` (already cleared of last frame's downs and ups): the
  // device's or the script's, then the added source's, through one queue; the record gets each as it arrives.
  // While the device is diverted, its events go to the diversion instead and only the source's play.
  void PollInput(InputState& input, std::uint64_t frame) {
    arrived_.clear();
    CollectInput(frame, diverted_ ? *diverted_ : arrived_);
    if (source_) source_->Poll(frame, arrived_);
    for (const InputEvent& e : arrived_) {
      if (record_) record_->AddEvent(frame, e);
      queue_.Push(e);
    }
    queue_.Feed(input);
  }
  // None is owned; null removes it.
  void SetInputSource(InputSource* source) { source_ = source; }
  void SetRunRecord(RunRecord* record) { record_ = record; }
  void DivertDevice(std::vector<InputEvent>* to) { diverted_ = to; }
  // True once the user asked to close the game (window closed, signal).
  virtual bool CloseRequested() const = 0;
  virtual void ApplyDisplay(const DisplaySettings& display) = 0;
  virtual DesktopSize desktop() const = 0;
  // Opens an already validated http(s) address in the system browser.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual AudioDevice& audio() = 0;

 protected:
  // Appends the events that arrived from the devices (or the script) since the last call.
  virtual void CollectInput(std::uint64_t frame, std::vector<InputEvent>& events) = 0;

 private:
  InputQueue queue_;
  std::vector<InputEvent> arrived_;
  InputSource* source_ = nullptr;
  RunRecord* record_ = nullptr;
  std::vector<InputEvent>* diverted_ = nullptr;
};

}  // namespace fr
