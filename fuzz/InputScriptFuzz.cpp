// libFuzzer target: the input is an --input script; a bad one is a runtime_error naming the event.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    fr::InputScript script = fr::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    // Play it into an input state as a headless run does, a few frames past its last event.
    fr::InputState input;
    // Only the frames that hold events and the few after them (the queue may hold a press back a frame or two).
    std::vector<std::uint64_t> frames;
    for (const auto& event : script.events()) frames.push_back(event.frame);
    for (std::uint64_t frame : frames) {
      for (std::uint64_t after = 0; after < 3; ++after) {
        input.BeginFrame();
        script.Apply(input, frame + after);
      }
    }
  } catch (const std::runtime_error&) {
  }
  return 0;
}
