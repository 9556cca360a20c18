// A long headless run: the endless scene played by the full autoplayer for 200 waves, reporting the
// resident memory after the scene loads, at wave 50 and at the end. The zombies' health stops doubling
// (as it does after 17 endless waves anyway), so the run reaches 200 waves of the same steady load instead
// of losing near wave 47: what memory does over a long run, not how strong the endless waves get. A headless
// run keeps only bounded records (the audio device's counts and last sounds), so wave 50 and the end stay
// close however long it plays.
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
constexpr int kHealthDoublings = 17;  // the spawner doubles endless health at most this many times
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
    ZombieSpawner::Instance()->healthIncreaseCount = kHealthDoublings + 1;
    const double before = ResidentMb();
    double atWave50 = 0.0;
    std::int64_t frame = 0;
    auto cleared = [] { return ZombieSpawner::Instance() ? ZombieSpawner::Instance()->wavesCleared() : 0; };
    for (; frame < kMaxFrames && cleared() < kWaves && !Lost(); ++frame) {
      engine->Frame(kFrame);
      if (atWave50 == 0.0 && cleared() >= 50) atWave50 = ResidentMb();
    }
    const double end = ResidentMb();
    state.counters["rss_mb_loaded"] = before;
    state.counters["rss_mb_wave50"] = atWave50;
    state.counters["rss_mb_end"] = end;
    state.counters["rss_mb_growth_50_to_end"] = atWave50 > 0.0 ? end - atWave50 : 0.0;
    state.counters["waves_cleared"] = cleared();
    state.counters["game_s"] = static_cast<double>(frame) * kFrame;
    state.counters["sounds_played"] = static_cast<double>(backend.audio().plays());
  }
}
BENCHMARK(EndlessWaves)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
