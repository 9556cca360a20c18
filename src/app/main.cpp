// fiverows: the game. Headless runs (tests, benchmarks, the bot) end with one JSON summary line on stdout.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameLoop.h"
#include "app/InvariantChecker.h"
#include "app/Launch.h"
#include "app/Options.h"
#include "app/RunSummary.h"
#include "app/StatsWriter.h"
#include "autoplay/Autoplayer.h"
#include "platform/content/ContentHash.h"
#include "platform/content/SceneDump.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessBackend.h"
#include "platform/input/RunRecord.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlSystem.h"
#include "presentation/history/RunHistoryWriter.h"

namespace {

int Run(const fr::app::Options& o, const char* argv0) {
  fr::LogLevel level = fr::LogLevel::Warning;
  fr::Log::ParseLevel(o.logLevel, level);
  fr::Log::Configure(level, o.logFile);

  const std::filesystem::path contentDir = o.content.empty() ? fr::app::DefaultContent(argv0) : std::filesystem::path(o.content);
  fr::RunRecord replay;
  fr::InputScript script;
  try {
    if (!o.replay.empty()) {
      replay = fr::RunRecord::Load(o.replay);
      if (const std::string why = replay.Mismatch(FIVEROWS_VERSION, fr::ContentHash(contentDir)); !why.empty()) {
        std::cerr << "fiverows: " << o.replay << " does not replay here: " << why << "\n";
        return 1;
      }
      script = fr::InputScript(replay.events());
    } else if (!o.input.empty()) {
      script = fr::InputScript::Load(o.input);
    }
  } catch (const std::exception& e) {
    std::cerr << "fiverows: " << e.what() << "\n";
    return 1;
  }
  const bool replaying = !o.replay.empty();
  const std::uint32_t seed =
      replaying ? replay.seed
                : o.seed.value_or(static_cast<std::uint32_t>(
                      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count()));
  if (!o.seed && !replaying) fr::Log::Info("seed {0}", seed);
  const std::string sceneName = replaying ? replay.scene : o.scene;
  // SDL starts for a window, or headless only to draw a screenshot.
  std::unique_ptr<fr::sdl::SdlSystem> sdl;
  fr::sdl::FontFace font;
  if (!o.headless || !o.screenshot.empty()) {
    sdl = std::make_unique<fr::sdl::SdlSystem>(o.headless);
    font = fr::sdl::LocateFont(o.font.empty() ? fr::app::StoredFont(o.configDir) : o.font);
  }
  std::unique_ptr<fr::Backend> backend;
  fr::sdl::SdlBackend* window = nullptr;
  const fr::DisplaySettings opened = o.headless ? fr::DisplaySettings{} : fr::app::StoredDisplay(o.configDir);
  if (o.headless) {
    backend = std::make_unique<fr::HeadlessBackend>(std::move(script));
  } else {
    auto sdlBackend = std::make_unique<fr::sdl::SdlBackend>(opened, font);
    window = sdlBackend.get();
    backend = std::move(sdlBackend);
  }
  fr::EngineConfig config;
  config.contentDir = contentDir;
  config.configDir = o.configDir;
  config.seed = seed;
  fr::Engine engine(*backend, config);
  // The engine's display starts as the window opened, so that a change of one setting keeps the others.
  engine.display() = opened;
  try {
    engine.LoadContent();
  } catch (const fr::ContentError& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  if (!engine.LoadSceneNow(sceneName)) {
    std::cerr << "fiverows: there is no scene \"" << sceneName << "\"\n";
    return 1;
  }
  const fr::RunHistoryWriter history(engine);

  std::unique_ptr<fr::autoplay::Autoplayer> player;
  if (o.autoplay) {
    fr::autoplay::Autoplayer::Skill skill{};
    fr::autoplay::Autoplayer::SkillFromName(*o.autoplay, skill);
    player = std::make_unique<fr::autoplay::Autoplayer>(skill);
    backend->SetInputSource(player.get());
  }
  fr::RunRecord record;
  if (!o.record.empty()) {
    record.game = FIVEROWS_VERSION;
    record.content = fr::ContentHash(config.contentDir);
    record.seed = seed;
    record.scene = sceneName;
    backend->SetRunRecord(&record);
  }
  // A replay in the window keeps the player's input aside (for the speed keys) until the record is played.
  std::vector<fr::InputEvent> device;
  if (replaying && window) {
    window->DivertDevice(&device);
    backend->SetInputSource(&script);
  }

  std::unique_ptr<fr::InvariantChecker> checker;
  if (o.check) checker = std::make_unique<fr::InvariantChecker>(engine);

  std::unique_ptr<fr::app::StatsWriter> stats;
  if (!o.stats.empty()) {
    stats = std::make_unique<fr::app::StatsWriter>(engine, o.stats);
    if (!stats->good()) {
      std::cerr << "fiverows: the stats file " << o.stats << " could not be opened\n";
      return 1;
    }
  }

  fr::app::FrameLoop loop(o, engine, window, font, checker.get(), stats.get());
  if (!o.record.empty()) loop.RecordInto(&record);
  if (replaying) loop.Replay(&replay, &device);
  const fr::app::FrameLoop::End end = loop.Run();
  record.exit = end.exit;
  // A run that broke an invariant keeps its record too: it is how the break is played again.
  const bool recorded = o.record.empty() || record.Save(o.record);
  if (!end.broken.empty()) {
    std::cerr << "fiverows: " << end.broken << "\n";
    return 3;
  }
  if (stats) stats->Finish(end.exit);
  engine.Shutdown();
  if (!o.screenshot.empty() && !end.shot && !fr::app::TakeScreenshot(engine, font, o.screenshot)) return 1;

  if (!recorded) {
    std::cerr << "fiverows: the record could not be written to " << o.record << "\n";
    return 1;
  }
  if (!o.dump.empty()) {
    std::ofstream out(o.dump, std::ios::binary | std::ios::trunc);
    out << fr::DumpScene(engine) << "\n";
    if (!out) {
      std::cerr << "fiverows: the dump could not be written to " << o.dump << "\n";
      return 1;
    }
  }
  std::cout << fr::app::RunSummary(engine, end.frames, seed, end.exit) << std::endl;
  // Still dirty after the shutdown's save: the player's changes are lost, which the exit code says.
  return engine.settings().dirty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  fr::app::Options o;
  int exitCode = 0;
  if (!fr::app::ParseOptions(argc, argv, o, exitCode)) return exitCode;
  try {
    return Run(o, argv[0]);
  } catch (const std::exception& e) {
    std::cerr << "fiverows: " << e.what() << "\n";
    return 1;
  }
}
