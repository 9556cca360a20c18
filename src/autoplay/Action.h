#pragma once
// One thing a player does next.
#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace fr::autoplay {

struct Action {
  enum class Kind { Wait, Click, Drag, Key, Shovel, Stop } kind = Kind::Wait;
  Vector2 from;  // where a click, a drag or a shovelling starts
  Vector2 to;    // where a drag ends
  KeyCode key = KeyCode::None;

  static Action Wait() { return {}; }
  static Action Stop() { return {Kind::Stop, {}, {}, KeyCode::None}; }
  static Action Click(Vector2 at) { return {Kind::Click, at, at, KeyCode::None}; }
  static Action Drag(Vector2 from, Vector2 to) { return {Kind::Drag, from, to, KeyCode::None}; }
  static Action Press(KeyCode key) { return {Kind::Key, {}, {}, key}; }
  // E picks up the shovel, a click on the plant removes it (and pays what went into it).
  static Action Shovel(Vector2 plant) { return {Kind::Shovel, plant, plant, KeyCode::E}; }
};

}  // namespace fr::autoplay
