#include "platform/input/InputRecorder.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace fr {

void InputRecorder::Add(std::uint64_t frame, const InputEvent& event) {
  InputScript::Event e;
  static_cast<InputEvent&>(e) = event;
  e.frame = frame;
  events_.push_back(e);
}

std::string InputRecorder::ToJson() const {
  // One event a line, so a long recording stays readable and diffable.
  std::string out = "[";
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const InputScript::Event& e = events_[i];
    nlohmann::ordered_json j;
    j["frame"] = e.frame;
    switch (e.kind) {
      case InputEvent::Kind::KeyDown:
      case InputEvent::Kind::KeyUp:
        j["key"] = KeyCodeName(e.key);
        j["action"] = e.kind == InputEvent::Kind::KeyDown ? "down" : "up";
        break;
      case InputEvent::Kind::MouseMove:
      case InputEvent::Kind::MouseDown:
      case InputEvent::Kind::MouseUp:
        j["mouse"] = e.kind == InputEvent::Kind::MouseMove ? "move" : e.kind == InputEvent::Kind::MouseDown ? "down" : "up";
        j["button"] = e.button;
        // A float widened to double prints in a form that reads back to the same float.
        j["x"] = static_cast<double>(e.position.x);
        j["y"] = static_cast<double>(e.position.y);
        break;
      case InputEvent::Kind::ReleaseAll:
        j["focus"] = "lost";
        break;
    }
    out += (i ? ",\n" : "\n") + j.dump();
  }
  out += "\n]\n";
  return out;
}

bool InputRecorder::Save(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << ToJson();
  return static_cast<bool>(out.flush());
}

}  // namespace fr
