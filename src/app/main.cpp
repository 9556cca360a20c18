// fiverows: the game. Headless runs (tests, benchmarks, the bot) end with one JSON summary line on stdout.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/FrameLoop.h"
#include "app/InvariantChecker.h"
#include "app/Launch.h"
#include "app/Options.h"
#include "app/RunSummary.h"
#include "app/StatsWriter.h"
#include "autoplay/Autoplayer.h"
#include "platform/content/SceneDump.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessBackend.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlSystem.h"
#include "presentation/history/RunHistoryWriter.h"

namespace {

int Run(const fr::app::Options& o, const char* argv0) {
  fr::LogLevel level = fr::LogLevel::Warning;
  fr::Log::ParseLevel(o.logLevel, level);
  fr::Log::Configure(level, o.logFile);

  const std::uint32_t seed = o.seed.value_or(static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count()));
  if (!o.seed) fr::Log::Info("seed {0}", seed);

  fr::InputScript script;
  if (!o.input.empty()) {
    try {
      script = fr::InputScript::Load(o.input);
    } catch (const std::exception& e) {
      std::cerr << "fiverows: " << e.what() << "\n";
      return 1;
    }
  }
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
  config.contentDir = o.content.empty() ? fr::app::DefaultContent(argv0) : std::filesystem::path(o.content);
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
  if (!engine.LoadSceneNow(o.scene)) {
    std::cerr << "fiverows: there is no scene \"" << o.scene << "\"\n";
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
  fr::InputRecorder recorder;
  if (!o.record.empty()) backend->SetInputRecorder(&recorder);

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

  const fr::app::FrameLoop::End end = fr::app::FrameLoop(o, engine, window, font, checker.get(), stats.get()).Run();
  if (!end.broken.empty()) {
    std::cerr << "fiverows: " << end.broken << "\n";
    return 3;
  }
  if (stats) stats->Finish(end.exit);
  engine.Shutdown();
  if (!o.screenshot.empty() && !end.shot && !fr::app::TakeScreenshot(engine, font, o.screenshot)) return 1;

  if (!o.record.empty() && !recorder.Save(o.record)) {
    std::cerr << "fiverows: the recording could not be written to " << o.record << "\n";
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
