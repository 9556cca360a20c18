#pragma once
// A timed list of input events, read from JSON: an array of
//   {"frame": 12, "key": "D", "action": "down"|"up"}
//   {"frame": 30, "mouse": "move"|"down"|"up", "button": 0|1, "x": 960, "y": 540}
//   {"frame": 31, "focus": "lost"}      (the window lost focus: everything held comes up)
// Positions are design-resolution pixels (1920x1080, top-left origin), within 100000 of it. Events are due
// at the start of their frame, in file order, and reach the input state as InputQueue lets them: a press
// or a release may be seen a frame or two later, never out of order.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputQueue.h"

namespace fr {

class InputScript {
 public:
  struct Event : InputEvent {
    std::uint64_t frame = 0;
  };

  // Throws std::runtime_error naming the event that is wrong.
  static InputScript Parse(const std::string& json, const std::string& source);
  static InputScript Load(const std::filesystem::path& file);

  void Add(const Event& event);
  // Appends the events due by `frame` that were not taken yet, in order.
  void TakeDue(std::uint64_t frame, std::vector<InputEvent>& due);
  // Takes what is due and feeds it through the script's own queue.
  void Apply(InputState& input, std::uint64_t frame);
  const std::vector<Event>& events() const { return events_; }

 private:
  std::vector<Event> events_;
  std::size_t next_ = 0;
  InputQueue queue_;
};

}  // namespace fr
