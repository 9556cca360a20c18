#include "platform/engine/FramePacer.h"

#include <algorithm>

namespace fr {
namespace {

constexpr int kAssumedRefreshRate = 60;
// A vsync'd frame lasts one refresh, give or take the timer's jitter; the deadline sits this far under it.
constexpr double kRefreshShare = 0.9;

FramePacer::Clock::duration Seconds(double s) {
  return std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(s));
}

}  // namespace

FramePacer::Clock::duration FramePacer::Period(const DisplaySettings& display, int refreshRate) {
  Clock::duration period = Clock::duration::zero();
  if (display.targetFrameRate > 0) period = Seconds(1.0 / display.targetFrameRate);
  if (display.vSync) {
    const int refresh = refreshRate > 0 ? refreshRate : kAssumedRefreshRate;
    period = std::max(period, Seconds(kRefreshShare / refresh));
  }
  return period;
}

FramePacer::Clock::time_point FramePacer::Deadline(Clock::time_point now, Clock::duration period) {
  if (period <= Clock::duration::zero()) {
    started_ = false;
    return now;
  }
  next_ = started_ ? next_ + period : now;
  started_ = true;
  if (next_ + period < now) next_ = now;
  return std::max(next_, now);
}

}  // namespace fr
