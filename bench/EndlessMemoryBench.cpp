// A long headless run: the endless scene played by the full autoplayer for 200 waves or until it loses
// (on seed 1 it loses after 47 waves, about 4000 game seconds and 263k sounds), reporting the resident
// memory after the scene loads and at the end. A headless run keeps only bounded
// records (the audio device's counts and last sounds), so the two stay close however long it plays.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <memory>

#include "autoplay/Autoplayer.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessBackend.h"
#include "waves/BattleOutcome.h"
#include "waves/ZombieSpawner.h"

namespace {

using namespace fr;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWaves = 200;
constexpr std::int64_t kMaxFrames = std::int64_t{60} * 3600 * 24;

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool Lost() {
  const BattleOutcome* outcome = BattleOutcome::Instance();
  return outcome && outcome->outcome() != BattleOutcome::Outcome::Playing;
}

void EndlessWaves(benchmark::State& state) {
  Log::Configure(LogLevel::Error, "");
  for (auto _ : state) {
    HeadlessBackend backend;
    EngineConfig config;
    config.contentDir = FIVEROWS_CONTENT_DIR;
    config.configDir = std::filesystem::temp_directory_path() / "fiverows-bench";
    config.seed = 1;
    auto engine = std::make_unique<Engine>(backend, config);
    engine->LoadContent();
    engine->LoadSceneNow("Endless");
    autoplay::Autoplayer player(autoplay::Autoplayer::Skill::Full);
    backend.SetInputSource(&player);
    engine->Frame(kFrame);
    const double before = ResidentMb();
    std::int64_t frame = 0;
    auto cleared = [] { return ZombieSpawner::Instance() ? ZombieSpawner::Instance()->wavesCleared() : 0; };
    for (; frame < kMaxFrames && cleared() < kWaves && !Lost(); ++frame) engine->Frame(kFrame);
    state.counters["rss_mb_loaded"] = before;
    state.counters["rss_mb_end"] = ResidentMb();
    state.counters["waves_cleared"] = cleared();
    state.counters["game_s"] = static_cast<double>(frame) * kFrame;
    state.counters["sounds_played"] = static_cast<double>(backend.audio().plays());
  }
}
BENCHMARK(EndlessWaves)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
