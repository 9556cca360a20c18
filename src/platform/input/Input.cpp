/*
 * Turns presses and releases into per-frame button state, and converts key codes to and from their
 * names. Each button keeps a held flag that lasts across frames, plus down and up flags that
 * BeginFrame wipes. The press and release methods set down or up only when held really changes, so
 * they must run after BeginFrame for game code to see the edges that frame. The static Input
 * methods read the state of whichever engine is current.
 */
#include "platform/input/Input.h"

#include <string>

#include "platform/engine/Engine.h"

namespace fr {
namespace {

// Indexed by the numeric value of KeyCode, so a new key goes at the same position in both lists.
constexpr const char* kNames[] = {"None",
                                  "A",
                                  "B",
                                  "C",
                                  "D",
                                  "E",
                                  "F",
                                  "G",
                                  "H",
                                  "I",
                                  "J",
                                  "K",
                                  "L",
                                  "M",
                                  "N",
                                  "O",
                                  "P",
                                  "Q",
                                  "R",
                                  "S",
                                  "T",
                                  "U",
                                  "V",
                                  "W",
                                  "X",
                                  "Y",
                                  "Z",
                                  "Alpha0",
                                  "Alpha1",
                                  "Alpha2",
                                  "Alpha3",
                                  "Alpha4",
                                  "Alpha5",
                                  "Alpha6",
                                  "Alpha7",
                                  "Alpha8",
                                  "Alpha9",
                                  "Space",
                                  "Return",
                                  "Escape",
                                  "Tab",
                                  "Backspace",
                                  "Delete",
                                  "LeftShift",
                                  "RightShift",
                                  "LeftControl",
                                  "RightControl",
                                  "UpArrow",
                                  "DownArrow",
                                  "LeftArrow",
                                  "RightArrow",
                                  "F1",
                                  "F2",
                                  "F3",
                                  "F4",
                                  "F5",
                                  "F6",
                                  "F7",
                                  "F8",
                                  "F9",
                                  "F10",
                                  "F11",
                                  "F12"};
// Compares lengths only: a name missing here stops the build, but two names in swapped places
// would not.
static_assert(std::size(kNames) == static_cast<std::size_t>(KeyCode::Count));

}  // namespace

// The match is exact, case included. "B" is found at index 2 and gives KeyCode::B. The search
// starts at 1, so "None" counts as unknown, and key is left untouched when nothing matches.
bool KeyCodeFromName(std::string_view name, KeyCode& key) {
  for (std::size_t i = 1; i < std::size(kNames); ++i) {
    if (name == kNames[i]) {
      key = static_cast<KeyCode>(i);
      return true;
    }
  }
  return false;
}

const char* KeyCodeName(KeyCode key) {
  const auto i = static_cast<std::size_t>(key);
  // A value outside the table, such as KeyCode::Count, reads as "None" instead of indexing past
  // the end.
  return i < std::size(kNames) ? kNames[i] : "None";
}

// held stays as it is: a key kept pressed reports down in its first frame only, and held until its
// release.
void InputState::BeginFrame() {
  for (auto& k : keys_) k.down = k.up = false;
  for (auto& m : mouse_) m.down = m.up = false;
}

void InputState::PressKey(KeyCode key) {
  Button& b = keys_[Index(key)];
  // A repeated press of a held key is no new down. Press and release within one frame leave down
  // and up both true with held false, so a quick tap isn't lost.
  if (!b.held) b.down = true;
  b.held = true;
}

void InputState::ReleaseKey(KeyCode key) {
  Button& b = keys_[Index(key)];
  // Releasing a key that isn't held reports no up.
  if (b.held) b.up = true;
  b.held = false;
}

void InputState::PressMouse(int button) {
  // Buttons outside 0 to 2 are ignored, on release as well.
  if (!ValidButton(button)) return;
  Button& b = mouse_[button];
  if (!b.held) b.down = true;
  b.held = true;
}

void InputState::ReleaseMouse(int button) {
  if (!ValidButton(button)) return;
  Button& b = mouse_[button];
  if (b.held) b.up = true;
  b.held = false;
}

void InputState::ReleaseAll() {
  // Going through ReleaseKey gives an up to just the keys that were held; the pointer position
  // stays.
  for (std::size_t i = 0; i < keys_.size(); ++i) ReleaseKey(static_cast<KeyCode>(i));
  for (int m = 0; m < kMouseButtons; ++m) ReleaseMouse(m);
}

// These facades look the engine up on each call, and Engine::Current aborts the program when there
// is none.
bool Input::GetKey(KeyCode key) { return Engine::Current().input().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Engine::Current().input().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Engine::Current().input().GetKeyUp(key); }
bool Input::GetMouseButton(int button) { return Engine::Current().input().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return Engine::Current().input().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return Engine::Current().input().GetMouseButtonUp(button); }
Vector2 Input::mousePosition() { return Engine::Current().input().mousePosition(); }

}  // namespace fr
