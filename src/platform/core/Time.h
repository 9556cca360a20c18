#pragma once
// Game time. Each frame advances scaled time by the frame's duration, capped at maximumDeltaTime (a slow
// frame slows the game instead of spiralling into catch-up), times the time scale; fixed steps of
// fixedDeltaTime consume scaled time. A time scale of 0 stops scaled time and fixed steps while frames,
// input and controls go on.
#include <cstdint>

namespace fr {

class Clock {
 public:
  static constexpr double kFixedDeltaTime = 0.02;
  static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

  void BeginFrame(double unscaledDelta);
  // True while another fixed step is due this frame; each call that returns true consumes one.
  bool NextFixedStep();
  void EndFixedSteps() { inFixedStep_ = false; }
  void EndFrame() { ++frameCount_; }

  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  double unscaledTime() const { return unscaledTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double fixedTime() const { return fixedTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  std::uint64_t frameCount() const { return frameCount_; }
  // Counts frames begun: between frames it still names the last one, so something that waits "until a
  // later frame" from outside any frame (set-up, start-up) is due in the very next one.
  std::uint64_t frameStamp() const { return frameStamp_; }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  double time_ = 0.0;
  double deltaTime_ = 0.0;
  double unscaledTime_ = 0.0;
  double unscaledDeltaTime_ = 0.0;
  double fixedTime_ = 0.0;
  double accumulator_ = 0.0;
  float timeScale_ = 1.0f;
  std::uint64_t frameCount_ = 0;
  std::uint64_t frameStamp_ = 0;
  bool inFixedStep_ = false;
};

// The current engine's clock, as game code reads it. Inside FixedUpdate, deltaTime is the fixed step.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static float fixedDeltaTime() { return static_cast<float>(Clock::kFixedDeltaTime); }
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::uint64_t frameCount();
};

}  // namespace fr
