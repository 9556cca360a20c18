#pragma once
// A person's hand: each action becomes timed mouse and key events spread over frames (a click is a move,
// a press and a release; a drag presses, moves in steps and releases over several frames).
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/input/InputQueue.h"

namespace fr::autoplay {

class Gesture {
 public:
  void Click(Vector2 at);
  void Drag(Vector2 from, Vector2 to);
  void Key(KeyCode key);
  bool busy() const { return !planned_.empty(); }
  // The planned events due at this call, one step of the hand a call.
  void Emit(std::vector<InputEvent>& events);

 private:
  struct Step {
    int waitFrames = 0;  // frames after the previous step
    InputEvent event;
  };
  void Plan(int waitFrames, InputEvent::Kind kind, Vector2 at);
  std::deque<Step> planned_;
  int waited_ = 0;
};

}  // namespace fr::autoplay
