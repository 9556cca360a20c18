// fiverows: the game. Headless runs (tests, benchmarks, the bot) end with one JSON summary line on stdout.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/RunSummary.h"
#include "app/StatsWriter.h"
#include "autoplay/Autoplayer.h"
#include "app/InvariantChecker.h"
#include "platform/content/SceneDump.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessBackend.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlSystem.h"
#include "waves/BattleOutcome.h"

namespace {

namespace fs = std::filesystem;

// The installed content (<prefix>/share/fiverows/content beside <prefix>/bin) or else the source tree's.
fs::path DefaultContent(const char* argv0) {
  std::error_code ec;
  const fs::path exe = fs::canonical("/proc/self/exe", ec);
  const fs::path base = ec ? fs::path(argv0).parent_path() : exe.parent_path();
  const fs::path installed = base / ".." / "share" / "fiverows" / "content";
  if (fs::is_directory(installed)) return installed;
  return FIVEROWS_CONTENT_DIR;
}

bool TakeScreenshot(fr::Engine& engine, const fr::sdl::FontFace& font, const std::string& file) {
  fr::sdl::OffscreenTarget target(1920, 1080, font);
  target.Draw(engine.graphics().BuildDrawList(), fr::sdl::View::Of(fr::Camera::main()));
  return target.SavePng(file);
}

// The display a window opens with: the stored one, or 1920x1080 full screen with vsync. A stored size the desktop
// cannot show opens at the default; the scene's resolution setting reports and replaces it.
fr::DisplaySettings StoredDisplay(const std::string& configDir) {
  fr::SettingsStore stored(configDir);
  stored.Load();
  fr::DisplaySettings d;
  const int width = stored.GetInt("ScreenWidth", d.width);
  const int height = stored.GetInt("ScreenHeight", d.height);
  const fr::DesktopSize desktop = fr::sdl::SdlSystem::PrimaryDesktop();
  if (fr::DisplaySettings::Fits(width, height, desktop.width, desktop.height)) {
    d.width = width;
    d.height = height;
  }
  d.fullScreen = stored.GetInt("IsFullScreen", 1) != 0;
  d.vSync = stored.GetInt("VSync", 1) != 0;
  return d;
}

// A font file the player chose once, kept as the setting "FontFile"; empty when none.
std::string StoredFont(const std::string& configDir) {
  fr::SettingsStore stored(configDir);
  stored.Load();
  return stored.GetString("FontFile", "");
}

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
    font = fr::sdl::LocateFont(o.font.empty() ? StoredFont(o.configDir) : o.font);
  }
  std::unique_ptr<fr::Backend> backend;
  fr::sdl::SdlBackend* window = nullptr;
  const fr::DisplaySettings opened = o.headless ? fr::DisplaySettings{} : StoredDisplay(o.configDir);
  if (o.headless) {
    backend = std::make_unique<fr::HeadlessBackend>(std::move(script));
  } else {
    auto sdlBackend = std::make_unique<fr::sdl::SdlBackend>(opened, font);
    window = sdlBackend.get();
    backend = std::move(sdlBackend);
  }
  fr::EngineConfig config;
  config.contentDir = o.content.empty() ? DefaultContent(argv0) : fs::path(o.content);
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

  const double frameTime = 1.0 / o.fps;
  // Headless frames are fixed steps, so --seconds is a whole number of them; a summed float clock would
  // fall just short of the mark and run one frame too many.
  const std::uint64_t headlessFrames =
      o.seconds ? static_cast<std::uint64_t>(std::llround(std::min(*o.seconds * o.fps, 1e18))) : 0;
  std::string exit = "quit";
  std::uint64_t frames = 0;
  bool shot = false;
  auto last = std::chrono::steady_clock::now();
  while (true) {
    if (o.frames && frames >= *o.frames) {
      exit = "frames";
      break;
    }
    if (o.seconds && (window ? engine.clock().time() >= *o.seconds - 1e-9 : frames >= headlessFrames)) {
      exit = "seconds";
      break;
    }
    double dt = frameTime;
    if (window) {
      const auto now = std::chrono::steady_clock::now();
      dt = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    engine.Frame(dt);
    ++frames;
    if (checker) {
      if (const std::string broken = checker->Check(frames); !broken.empty()) {
        std::cerr << "fiverows: " << broken << "\n";
        return 3;
      }
    }
    if (stats) stats->Poll();
    if (o.untilOutcome) {
      if (const fr::BattleOutcome* outcome = fr::BattleOutcome::Instance();
          outcome && outcome->outcome() != fr::BattleOutcome::Outcome::Playing) {
        exit = "outcome";
        break;
      }
    }
    if (window) {
      window->Present(engine.graphics().BuildDrawList(), fr::sdl::View::Of(fr::Camera::main()));
      window->PaceFrame();
    }
    if (!o.screenshot.empty() && o.screenshotAt && frames == *o.screenshotAt) shot = TakeScreenshot(engine, font, o.screenshot);
    if (engine.quitRequested()) break;
  }
  if (stats) stats->Finish(exit);
  engine.Shutdown();
  if (!o.screenshot.empty() && !shot && !TakeScreenshot(engine, font, o.screenshot)) return 1;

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
  std::cout << fr::app::RunSummary(engine, frames, seed, exit) << std::endl;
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
