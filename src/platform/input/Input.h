#pragma once
// Input is state per frame: what is held, and what went down or up since the previous frame. The SDL
// backend fills it from the devices; headless runs, tests and the bot inject events. Mouse positions are
// in pixels of the 1920x1080 design resolution, origin at the top-left corner, y growing downwards.
#include <array>
#include <string_view>

#include "platform/core/Math.h"

namespace fr {

enum class KeyCode {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Tab,
  Backspace,
  Delete,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

// "D", "Escape", "Alpha1", "F5" ...; false for an unknown name.
bool KeyCodeFromName(std::string_view name, KeyCode& key);
const char* KeyCodeName(KeyCode key);

class InputState {
 public:
  static constexpr int kMouseButtons = 3;

  // Clears what went down or up; called at the start of every frame, before new events.
  void BeginFrame();
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void PressMouse(int button);
  void ReleaseMouse(int button);
  void MoveMouse(Vector2 position) { mousePosition_ = position; }
  // Focus loss releases everything held, so nothing stays stuck down.
  void ReleaseAll();

  bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
  bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
  bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }
  bool GetMouseButton(int button) const { return ValidButton(button) && mouse_[button].held; }
  bool GetMouseButtonDown(int button) const { return ValidButton(button) && mouse_[button].down; }
  bool GetMouseButtonUp(int button) const { return ValidButton(button) && mouse_[button].up; }
  Vector2 mousePosition() const { return mousePosition_; }

 private:
  struct Button {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
  static bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

  std::array<Button, static_cast<std::size_t>(KeyCode::Count)> keys_{};
  std::array<Button, kMouseButtons> mouse_{};
  Vector2 mousePosition_;
};

// The current engine's input, as game code reads it.
class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
};

}  // namespace fr
