/*
 * Queues the steps of a hand and plays them back one at a time. Click, Drag and Key only append,
 * so gestures planned back to back run in order, and Emit takes at most one step from the front
 * per call.
 */
#include "autoplay/Gesture.h"

namespace fr::autoplay {

void Gesture::Plan(int waitFrames, InputEvent::Kind kind, Vector2 at) {
  InputEvent e;
  e.kind = kind;
  e.position = at;
  planned_.push_back({waitFrames, e});
}

void Gesture::Click(Vector2 at) {
  Plan(0, InputEvent::Kind::MouseMove, at);
  Plan(2, InputEvent::Kind::MouseDown, at);
  Plan(2, InputEvent::Kind::MouseUp, at);
}

void Gesture::Drag(Vector2 from, Vector2 to) {
  Plan(0, InputEvent::Kind::MouseMove, from);
  Plan(2, InputEvent::Kind::MouseDown, from);
  constexpr int kSteps = 4;
  for (int i = 1; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    // t runs 0.25, 0.5, 0.75, 1, so the last move reaches the target before the release.
    Plan(2, InputEvent::Kind::MouseMove, Vector2{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  Plan(3, InputEvent::Kind::MouseUp, to);
}

void Gesture::Key(KeyCode key) {
  InputEvent down;
  down.kind = InputEvent::Kind::KeyDown;
  down.key = key;
  planned_.push_back({0, down});
  InputEvent up = down;
  up.kind = InputEvent::Kind::KeyUp;
  planned_.push_back({3, up});
}

void Gesture::Emit(std::vector<InputEvent>& events) {
  if (planned_.empty()) return;
  // A wait of 2 holds the step for two calls and lets it out on the third.
  if (waited_ < planned_.front().waitFrames) {
    ++waited_;
    return;
  }
  events.push_back(planned_.front().event);
  planned_.pop_front();
  waited_ = 0;
}

}  // namespace fr::autoplay
