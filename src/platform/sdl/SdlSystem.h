#pragma once
// SDL and its libraries, started once for the process. Headless use sets SDL's dummy video and audio
// drivers first, so nothing is opened on the machine.
#include "platform/engine/Backend.h"

namespace fr::sdl {

class SdlSystem {
 public:
  // Throws std::runtime_error when SDL cannot start.
  explicit SdlSystem(bool headless);
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  // The first display's desktop size, before a window is open; 0 x 0 when unknown.
  static DesktopSize PrimaryDesktop();
};

}  // namespace fr::sdl
