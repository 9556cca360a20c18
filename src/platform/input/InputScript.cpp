#include "platform/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/core/Format.h"

namespace fr {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& source, std::size_t index, const std::string& what) {
  throw std::runtime_error(Format("{0}: input event {1}: {2}", source, index, what));
}

float Coordinate(const Json& e, const char* name, const std::string& source, std::size_t index) {
  if (!e.contains(name) || !e[name].is_number()) Fail(source, index, Format("expected a number \"{0}\"", name));
  return e[name].get<float>();
}

}  // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& source) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    throw std::runtime_error(source + ": not valid JSON: " + e.what());
  }
  if (!root.is_array()) throw std::runtime_error(source + ": expected an array of input events");
  InputScript script;
  for (std::size_t i = 0; i < root.size(); ++i) {
    const Json& e = root[i];
    if (!e.is_object()) Fail(source, i, "expected an object");
    if (!e.contains("frame") || !e["frame"].is_number_unsigned()) Fail(source, i, "expected a frame number \"frame\" of 0 or more");
    Event ev;
    ev.frame = e["frame"].get<std::uint64_t>();
    if (e.contains("key")) {
      if (!e["key"].is_string() || !KeyCodeFromName(e["key"].get<std::string>(), ev.key)) {
        Fail(source, i, "unknown key " + e["key"].dump());
      }
      const std::string action = e.value("action", "");
      if (action == "down") ev.kind = Event::Kind::KeyDown;
      else if (action == "up") ev.kind = Event::Kind::KeyUp;
      else Fail(source, i, "expected \"action\" \"down\" or \"up\"");
    } else if (e.contains("mouse")) {
      const std::string what = e["mouse"].is_string() ? e["mouse"].get<std::string>() : "";
      if (what == "move") ev.kind = Event::Kind::MouseMove;
      else if (what == "down") ev.kind = Event::Kind::MouseDown;
      else if (what == "up") ev.kind = Event::Kind::MouseUp;
      else Fail(source, i, "expected \"mouse\" \"move\", \"down\" or \"up\"");
      if (e.contains("button")) {
        if (!e["button"].is_number_integer() || e["button"].get<int>() < 0 || e["button"].get<int>() >= InputState::kMouseButtons) {
          Fail(source, i, "expected \"button\" 0, 1 or 2");
        }
        ev.button = e["button"].get<int>();
      }
      ev.position = Vector2{Coordinate(e, "x", source, i), Coordinate(e, "y", source, i)};
    } else {
      Fail(source, i, "expected \"key\" or \"mouse\"");
    }
    script.Add(ev);
  }
  return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

void InputScript::Add(const Event& event) {
  // Stable by frame: events of one frame keep the order they were given in.
  const auto at = std::upper_bound(events_.begin(), events_.end(), event.frame,
                                   [](std::uint64_t f, const Event& e) { return f < e.frame; });
  events_.insert(at, event);
}

void InputScript::Apply(InputState& input, std::uint64_t frame) {
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Event& e = events_[next_++];
    switch (e.kind) {
      case Event::Kind::KeyDown:
        input.PressKey(e.key);
        break;
      case Event::Kind::KeyUp:
        input.ReleaseKey(e.key);
        break;
      case Event::Kind::MouseMove:
        input.MoveMouse(e.position);
        break;
      case Event::Kind::MouseDown:
        input.MoveMouse(e.position);
        input.PressMouse(e.button);
        break;
      case Event::Kind::MouseUp:
        input.MoveMouse(e.position);
        input.ReleaseMouse(e.button);
        break;
    }
  }
}

}  // namespace fr
