#pragma once
// The frames of one run, until --frames or --seconds are played, the battle is decided (--until-outcome),
// an invariant breaks (--check) or the game quits. A window's frames take the time that passed and are
// presented and paced; headless frames are fixed steps.
#include <cstdint>
#include <string>

#include "app/Options.h"

namespace fr {
class Engine;
class InvariantChecker;
namespace sdl {
class SdlBackend;
struct FontFace;
}  // namespace sdl
}  // namespace fr

namespace fr::app {

class StatsWriter;

// A PNG of what the engine draws now, at 1920 x 1080; false when it could not be written.
bool TakeScreenshot(Engine& engine, const sdl::FontFace& font, const std::string& file);

class FrameLoop {
 public:
  struct End {
    std::string exit = "quit";  // the summary's "exit": quit, frames, seconds or outcome
    std::uint64_t frames = 0;
    std::string broken;  // the broken invariant's report; the run stopped at it
    bool shot = false;   // the --screenshot-at frame's screenshot was written
  };

  // `window` is null for a headless run; `checker` and `stats` are null when not asked for.
  FrameLoop(const Options& options, Engine& engine, sdl::SdlBackend* window, const sdl::FontFace& font, InvariantChecker* checker,
            StatsWriter* stats);
  End Run();

 private:
  // Why the run stops before the next frame; empty to go on.
  std::string Stop(std::uint64_t frames) const;

  const Options& o_;
  Engine& engine_;
  sdl::SdlBackend* window_;
  const sdl::FontFace& font_;
  InvariantChecker* checker_;
  StatsWriter* stats_;
};

}  // namespace fr::app
