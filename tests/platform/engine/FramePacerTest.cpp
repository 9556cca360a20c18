/*
 * Checks the arithmetic of frame pacing with made-up times, so no test sleeps. Period turns the
 * display settings into the time between frames, and Deadline says until when a finished frame
 * should wait.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/engine/FramePacer.h"

namespace fr::test {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

TEST(FramePacerTest, ThePeriodIsTheCapAndWithVsyncJustUnderARefresh) {
  struct Case {
    int targetFrameRate;
    bool vSync;
    int refreshRate;
    double periodMs;
  };
  // With vsync the period is at least nine tenths of a refresh: 15 ms at 60 Hz, and a refresh rate
  // of 0 gives the same. A slower cap wins, as 30 fps does with 33.3 ms. No cap and no vsync gives
  // 0.
  for (const Case c : {Case{280, false, 60, 1000.0 / 280}, Case{-1, false, 60, 0.0}, Case{280, true, 60, 15.0}, Case{280, true, 0, 15.0},
                       Case{280, true, 144, 900.0 / 144}, Case{30, true, 60, 1000.0 / 30}, Case{-1, true, 120, 7.5}}) {
    DisplaySettings d;
    d.targetFrameRate = c.targetFrameRate;
    d.vSync = c.vSync;
    EXPECT_NEAR(Ms(FramePacer::Period(d, c.refreshRate)), c.periodMs, 1e-3)
        << c.targetFrameRate << " fps, vsync " << c.vSync << ", refresh " << c.refreshRate;
  }
}

// Quick frames wait to a schedule one period apart, a little late one waits less, and one more than a
// period late starts the schedule again from itself.
TEST(FramePacerTest, FramesKeepToTheScheduleUntilOneFallsFarBehind) {
  FramePacer pacer;
  const Clock::duration period = 10ms;
  const Clock::time_point t0{};
  struct Frame {
    Clock::duration endsAt;
    Clock::duration waitsUntil;
  };
  // The pacer remembers its schedule, so the order of the rows matters. The frame at 60 ms was due
  // at 40 ms, more than a period earlier, so it restarts the schedule and the next one waits until
  // 70 ms.
  for (const Frame f : {Frame{1s, 1s}, Frame{1s + 2ms, 1s + 10ms}, Frame{1s + 13ms, 1s + 20ms}, Frame{1s + 24ms, 1s + 30ms},
                        Frame{1s + 60ms, 1s + 60ms}, Frame{1s + 61ms, 1s + 70ms}}) {
    EXPECT_EQ(pacer.Deadline(t0 + f.endsAt, period), t0 + f.waitsUntil) << Ms(f.endsAt) << " ms";
  }
  EXPECT_EQ(pacer.Deadline(t0 + 2s, Clock::duration::zero()), t0 + 2s) << "no limit, no wait";
}

}  // namespace
}  // namespace fr::test
