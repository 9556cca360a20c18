#pragma once
// When the next frame may begin. The window sleeps to that deadline instead of drawing again at once: with
// vsync the present already waits for the screen, but where it cannot (no vsync to be had, as on a virtual
// display) the deadline still holds the frame rate, and so the processor's load, near the refresh.
#include <chrono>

#include "platform/engine/Backend.h"

namespace fr {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // The shortest time between two frames: 1 / targetFrameRate when that is set, and with vsync at least a
  // little under one refresh (refreshRate 0: unknown, taken as 60 a second), so a present that waited for
  // the screen never waits again. Zero: no limit.
  static Clock::duration Period(const DisplaySettings& display, int refreshRate);

  // The time the frame ending `now` waits until before the next begins (`now` itself: no wait). Frames
  // keep to a schedule one period apart, so a short wait makes up for a slow frame; one more than a
  // period late starts the schedule afresh rather than hurrying the frames after it.
  Clock::time_point Deadline(Clock::time_point now, Clock::duration period);

 private:
  Clock::time_point next_{};
  bool started_ = false;
};

}  // namespace fr
