#pragma once
// Events a program makes (a bot) that join the device's or the script's on their way into the input
// state, through the same queue, so they are seen exactly as a person's would be.
#include <cstdint>
#include <vector>

#include "platform/input/InputQueue.h"

namespace fr {

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends the events this source makes at the start of `frame`.
  virtual void Poll(std::uint64_t frame, std::vector<InputEvent>& events) = 0;
};

}  // namespace fr
