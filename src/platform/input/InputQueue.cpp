/*
 * Decides how many waiting events one frame may consume, then applies them to the input state.
 * Feed works from the front of the queue and stops after a button event, or before a release that
 * has to wait. Whatever remains stays queued in order for the next call.
 */
#include "platform/input/InputQueue.h"

namespace fr {
namespace {

bool IsButton(InputEvent::Kind kind) {
  return kind == InputEvent::Kind::MouseDown || kind == InputEvent::Kind::MouseUp || kind == InputEvent::Kind::ReleaseAll;
}

// Whether the event lets go of a mouse button that is held.
bool Releases(const InputEvent& e, const InputState& input) {
  // Releasing a button that isn't held need not wait, though it still ends the frame.
  if (e.kind == InputEvent::Kind::MouseUp) return input.GetMouseButton(e.button);
  if (e.kind != InputEvent::Kind::ReleaseAll) return false;
  for (int b = 0; b < InputState::kMouseButtons; ++b) {
    if (input.GetMouseButton(b)) return true;
  }
  return false;
}

void Apply(const InputEvent& e, InputState& input) {
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
      input.PressKey(e.key);
      break;
    case InputEvent::Kind::KeyUp:
      input.ReleaseKey(e.key);
      break;
    case InputEvent::Kind::MouseMove:
      input.MoveMouse(e.position);
      break;
    case InputEvent::Kind::MouseDown:
      input.MoveMouse(e.position);
      input.PressMouse(e.button);
      break;
    case InputEvent::Kind::MouseUp:
      input.MoveMouse(e.position);
      input.ReleaseMouse(e.button);
      break;
    case InputEvent::Kind::ReleaseAll:
      input.ReleaseAll();
      break;
  }
}

}  // namespace

void InputQueue::Feed(InputState& input) {
  bool moved = false;
  while (!pending_.empty()) {
    const InputEvent& e = pending_.front();
    if (Releases(e, input)) {
      // The move to where the button comes up is seen while it is still held, in a frame of its own.
      if (moved) return;
      // The event stays queued; next frame the pointer is already there, so the release goes
      // through.
      if (e.kind == InputEvent::Kind::MouseUp && !(e.position == input.mousePosition())) {
        input.MoveMouse(e.position);
        return;
      }
    }
    // Copied because pop_front destroys the element e refers to.
    const InputEvent taken = e;
    pending_.pop_front();
    // Press at (10,10), move to (50,10), release there: three frames, as the move holds the
    // release back.
    moved = moved || (taken.kind == InputEvent::Kind::MouseMove && !(taken.position == input.mousePosition()));
    Apply(taken, input);
    if (!IsButton(taken.kind)) continue;
    if (taken.kind == InputEvent::Kind::MouseDown && !pending_.empty()) {
      const InputEvent& next = pending_.front();
      if (next.kind == InputEvent::Kind::MouseUp && next.button == taken.button && next.position == taken.position) {
        Apply(next, input);
        pending_.pop_front();
      }
    }
    return;
  }
}

}  // namespace fr
