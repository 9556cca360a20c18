#pragma once
// The input events a run received, by the frame they arrived in, written back as an input script: played
// with the same seed, the script feeds the same events into the same queue on the same frames.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/input/InputScript.h"

namespace fr {

class InputRecorder {
 public:
  void Add(std::uint64_t frame, const InputEvent& event);
  const std::vector<InputScript::Event>& events() const { return events_; }
  // The events as the JSON that InputScript::Parse reads.
  std::string ToJson() const;
  // False when the file could not be written.
  bool Save(const std::filesystem::path& file) const;

 private:
  std::vector<InputScript::Event> events_;
};

}  // namespace fr
