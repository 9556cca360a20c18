#pragma once
// A timed list of input events, read from JSON: an array of
//   {"frame": 12, "key": "D", "action": "down"|"up"}
//   {"frame": 30, "mouse": "move"|"down"|"up", "button": 0|1, "x": 960, "y": 540}
//   {"frame": 31, "focus": "lost"}      (the window lost focus: everything held comes up)
// or a run's record (RunRecord), whose events it plays.
// Positions are design-resolution pixels (1920x1080, top-left origin), within 100000 of it. Events are due
// at the start of their frame, in file order, and reach the input state as InputQueue lets them: a press
// or a release may be seen a frame or two later, never out of order.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputQueue.h"
#include "platform/input/InputSource.h"

namespace fr {

// Also a source: a window's replay adds the script's events to the device's.
class InputScript final : public InputSource {
 public:
  struct Event : InputEvent {
    std::uint64_t frame = 0;
  };

  InputScript() = default;
  // Events in frame order.
  explicit InputScript(std::vector<Event> events);

  // Throws std::runtime_error naming the event that is wrong.
  static InputScript Parse(const std::string& json, const std::string& source);
  static InputScript Load(const std::filesystem::path& file);

  // Throws std::runtime_error when `text` is not JSON or nests too deeply to walk.
  static void CheckSyntax(const std::string& text, const std::string& source);
  // The events of a parsed array, in frame order; throws naming the one that is wrong.
  static std::vector<Event> ParseEvents(const nlohmann::json& array, const std::string& source);
  // One event as the JSON object that ParseEvents reads.
  static std::string EventJson(const Event& event);

  void Add(const Event& event);
  // Appends the events due by `frame` that were not taken yet, in order.
  void TakeDue(std::uint64_t frame, std::vector<InputEvent>& due);
  void Poll(std::uint64_t frame, std::vector<InputEvent>& events) override { TakeDue(frame, events); }
  // Takes what is due and feeds it through the script's own queue.
  void Apply(InputState& input, std::uint64_t frame);
  const std::vector<Event>& events() const { return events_; }

 private:
  std::vector<Event> events_;
  std::size_t next_ = 0;
  InputQueue queue_;
};

}  // namespace fr
