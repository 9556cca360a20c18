#pragma once
// One engine's life in this process: from the command line's start, or from a record to play back first
// (--replay, --continue, or the menu's continue and watch buttons, which end the session and name the
// next). The window, its font and the headless backend outlive sessions; the engine does not, so that a
// record always plays on an engine as fresh as the one that made it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Options.h"
#include "platform/input/RunRecord.h"

namespace fr {
class Backend;
namespace sdl {
class SdlBackend;
struct FontFace;
}  // namespace sdl
}  // namespace fr

namespace fr::app {

struct Start {
  std::optional<RunRecord> record;  // played back first; none: a run from the command line
  std::uint64_t catchUpTo = 0;      // the record's frames played as fast as they go
  bool handOver = true;             // at the record's end the player takes over; else the session ends
  std::string label;                // over the progress bar while catching up
};

// Continuing the battle kept in `configDir`'s continue slot; none, with the reason on standard error,
// when nothing is kept or it cannot continue here.
std::optional<Start> ContinueStart(const std::string& configDir, const std::filesystem::path& contentDir);

class Session {
 public:
  struct Result {
    int code = 0;               // the process's exit code, when no session follows
    std::optional<Start> next;  // the session the player asked for
  };

  Session(const Options& options, const std::filesystem::path& contentDir, Backend& backend, sdl::SdlBackend* window,
          const sdl::FontFace& font);
  Result Run(Start start);

 private:
  const Options& o_;
  const std::filesystem::path& contentDir_;
  Backend& backend_;
  sdl::SdlBackend* window_;
  const sdl::FontFace& font_;
  std::uint64_t framesPlayed_ = 0;  // by every session so far: the summary's frames
};

}  // namespace fr::app
