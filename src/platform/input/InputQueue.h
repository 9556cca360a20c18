#pragma once
// Input events on their way into the per-frame input state. Game code reads the state once a frame (what
// is held, what went down or up, one pointer position), so a frame takes events in order only as far as
// that state can still tell them apart; the rest wait for the next frame:
// - a mouse button's press or release ends the frame, so it is seen at its own position: a press at the
//   point it was made, a drop where the button came up. A release at the press's own point right after it
//   is the exception: a click in place stays one frame, both down and up;
// - a release (or a focus loss) of a held button waits for the next frame when the pointer moved in this
//   one, so a move made while the button was held is seen held; a release away from the pointer first
//   moves it there, in a frame of its own;
// - once one event waits, every later one waits behind it, keys included.
// However slowly frames come, a press, a drag and a drop each get a frame of their own, in their order.
#include <deque>

#include "platform/input/Input.h"

namespace fr {

struct InputEvent {
  enum class Kind { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, ReleaseAll } kind = Kind::KeyDown;
  KeyCode key = KeyCode::None;
  int button = 0;
  Vector2 position;  // of mouse events
};

class InputQueue {
 public:
  void Push(const InputEvent& event) { pending_.push_back(event); }
  // Applies this frame's share of the waiting events to `input`, in order.
  void Feed(InputState& input);
  bool empty() const { return pending_.empty(); }

 private:
  std::deque<InputEvent> pending_;
};

}  // namespace fr
