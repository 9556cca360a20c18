// fiverows: the game. Headless runs (tests, benchmarks, the bot) end with one JSON summary line on stdout.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/Launch.h"
#include "app/Options.h"
#include "app/Session.h"
#include "platform/content/ContentHash.h"
#include "platform/core/Log.h"
#include "platform/engine/HeadlessBackend.h"
#include "platform/input/RunRecord.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlSystem.h"

namespace {

// Sets up what outlives a session (log, SDL, font, backend), then runs sessions one after another
// until one names no successor. An exception from the set-up or from a session reaches main, which
// prints it and returns 1.
int Run(const fr::app::Options& o, const char* argv0) {
  // The level used when ParseLevel does not set another.
  fr::LogLevel level = fr::LogLevel::Warning;
  fr::Log::ParseLevel(o.logLevel, level);
  fr::Log::Configure(level, o.logFile);

  const std::filesystem::path contentDir = o.content.empty() ? fr::app::DefaultContent(argv0) : std::filesystem::path(o.content);
  fr::app::Start start;
  fr::InputScript script;
  try {
    // The sources exclude each other in this order: --replay wins over --continue, and that over
    // --input.
    if (!o.replay.empty()) {
      fr::RunRecord replay = fr::RunRecord::Load(o.replay);
      // The hash is taken from the same folder the session will load, so a record made with other
      // content is turned down before an engine exists.
      if (const std::string why = replay.Mismatch(FIVEROWS_VERSION, fr::ContentHash(contentDir)); !why.empty()) {
        std::cerr << "fiverows: " << o.replay << " does not replay here: " << why << "\n";
        return 1;
      }
      start.record = std::move(replay);
      start.handOver = !o.headless;  // headless, a replay ends with its record
    } else if (o.continueRun) {
      std::optional<fr::app::Start> continued = fr::app::ContinueStart(o.configDir, contentDir);
      if (!continued) return 1;
      start = std::move(*continued);
    } else if (!o.input.empty()) {
      // The events are moved into the headless backend below.
      script = fr::InputScript::Load(o.input);
    }
  } catch (const std::exception& e) {
    std::cerr << "fiverows: " << e.what() << "\n";
    return 1;
  }
  // SDL starts for a window, or headless only to draw a screenshot.
  std::unique_ptr<fr::sdl::SdlSystem> sdl;
  // Declared after `sdl` and before the backend, so destruction runs backwards: backend first, SDL
  // last.
  fr::sdl::FontFace font;
  if (!o.headless || !o.screenshot.empty()) {
    sdl = std::make_unique<fr::sdl::SdlSystem>(o.headless);
    // A font named on the command line goes before the stored one.
    font = fr::sdl::LocateFont(o.font.empty() ? fr::app::StoredFont(o.configDir) : o.font);
  }
  std::unique_ptr<fr::Backend> backend;
  fr::sdl::SdlBackend* window = nullptr;
  if (o.headless) {
    backend = std::make_unique<fr::HeadlessBackend>(std::move(script));
  } else {
    auto sdlBackend = std::make_unique<fr::sdl::SdlBackend>(fr::app::StoredDisplay(o.configDir), font);
    // The pointer is taken before ownership moves to the base-class pointer, since Session needs
    // the SDL type; headless it stays null.
    window = sdlBackend.get();
    backend = std::move(sdlBackend);
  }
  fr::app::Session session(o, contentDir, *backend, window, font);
  while (true) {
    // `start` is moved from here and gets a new value before the next round.
    fr::app::Session::Result result = session.Run(std::move(start));
    if (!result.next) return result.code;
    start = std::move(*result.next);
  }
}

}  // namespace

int main(int argc, char** argv) {
  fr::app::Options o;
  int exitCode = 0;
  // False also covers help, so the exit code comes from the parser and is not assumed to be a
  // failure.
  if (!fr::app::ParseOptions(argc, argv, o, exitCode)) return exitCode;
  try {
    return Run(o, argv[0]);
  } catch (const std::exception& e) {
    std::cerr << "fiverows: " << e.what() << "\n";
    return 1;
  }
}
