#pragma once
// SDL and its libraries, started once for the process. Headless use sets SDL's dummy video and audio
// drivers first, so nothing is opened on the machine.
namespace fr::sdl {

class SdlSystem {
 public:
  // Throws std::runtime_error when SDL cannot start.
  explicit SdlSystem(bool headless);
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;
};

}  // namespace fr::sdl
