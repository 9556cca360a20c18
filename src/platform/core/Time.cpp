/*
 * Advances scaled, unscaled and fixed time and gives game code static access to them through the
 * current engine. BeginFrame banks scaled time in an accumulator, and NextFixedStep spends it one
 * step per call until it returns false.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace fr {

void Clock::BeginFrame(double unscaledDelta) {
  ++frameStamp_;
  unscaledDeltaTime_ = std::max(unscaledDelta, 0.0);
  unscaledTime_ += unscaledDeltaTime_;
  // The cap applies before the scale and only to scaled time; unscaled time keeps the full length
  // of a long frame.
  deltaTime_ = std::min(unscaledDeltaTime_, kMaximumDeltaTime) * timeScale_;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
}

bool Clock::NextFixedStep() {
  // The small tolerance keeps 1/60 s frames from drifting a step late through rounding.
  if (accumulator_ + 1e-9 < kFixedDeltaTime) return false;
  // What is left carries over to the next frame.
  accumulator_ -= kFixedDeltaTime;
  fixedTime_ += kFixedDeltaTime;
  inFixedStep_ = true;
  return true;
}

float Time::deltaTime() { return static_cast<float>(Engine::Current().clock().deltaTime()); }
float Time::unscaledDeltaTime() { return static_cast<float>(Engine::Current().clock().unscaledDeltaTime()); }
float Time::time() { return static_cast<float>(Engine::Current().clock().time()); }
double Time::timeAsDouble() { return Engine::Current().clock().time(); }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().clock().unscaledTime()); }
float Time::fixedTime() { return static_cast<float>(Engine::Current().clock().fixedTime()); }
float Time::timeScale() { return Engine::Current().clock().timeScale(); }
void Time::SetTimeScale(float scale) { Engine::Current().clock().SetTimeScale(scale); }
std::uint64_t Time::frameCount() { return Engine::Current().clock().frameCount(); }

}  // namespace fr
