// The battle scene as a good player plays it, from "1-1" to its end (BattleToTheEnd) or for its first ten
// game minutes (BattleTenMinutes): the full autoplayer's recorded run (bench/battle-player.json on the seed
// in bench/battle-player.seed, written by bench/record-battle-player) shops, merges, plants, equips, takes
// offers and fights the boss. Reported as game seconds simulated per wall
// second, and per second of the process's CPU time beside it (they part when the machine is loaded), scene
// load excluded.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <memory>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessBackend.h"
#include "platform/input/InputScript.h"
#include "waves/BattleOutcome.h"
#include "waves/ZombieSpawner.h"

namespace {

using namespace fr;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxFrames = 60 * 3600;

std::uint32_t RecordedSeed() {
  std::ifstream in(FIVEROWS_BENCH_DIR "/battle-player.seed");
  std::uint32_t seed = 0;
  in >> seed;
  return seed;
}

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool Decided() {
  const BattleOutcome* outcome = BattleOutcome::Instance();
  return outcome && outcome->outcome() != BattleOutcome::Outcome::Playing;
}

void PlayRecordedBattle(benchmark::State& state, int maxFrames) {
  Log::Configure(LogLevel::Error, "");
  const InputScript player = InputScript::Load(FIVEROWS_BENCH_DIR "/battle-player.json");
  const std::uint32_t seed = RecordedSeed();
  int waves = 0;
  std::int64_t frames = 0;
  double wall = 0.0;
  double cpu = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    HeadlessBackend backend;
    EngineConfig config;
    config.contentDir = FIVEROWS_CONTENT_DIR;
    config.configDir = std::filesystem::temp_directory_path() / "fiverows-bench";
    config.seed = seed;
    auto engine = std::make_unique<Engine>(backend, config);
    engine->LoadContent();
    engine->LoadSceneNow("Battle");
    backend.script() = player;
    state.ResumeTiming();
    const auto wallFrom = std::chrono::steady_clock::now();
    const double cpuFrom = CpuSeconds();
    int frame = 0;
    for (; frame < maxFrames && !Decided(); ++frame) engine->Frame(kFrame);
    cpu += CpuSeconds() - cpuFrom;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallFrom).count();
    state.PauseTiming();
    frames += frame;
    waves = ZombieSpawner::Instance() ? ZombieSpawner::Instance()->wavesCleared() : 0;
    engine.reset();
    state.ResumeTiming();
  }
  const double gameSeconds = static_cast<double>(frames) * kFrame;
  state.counters["game_s_per_wall_s"] = wall > 0.0 ? gameSeconds / wall : 0.0;
  state.counters["game_s_per_cpu_s"] = cpu > 0.0 ? gameSeconds / cpu : 0.0;
  state.counters["waves_cleared"] = waves;
}
void BattleToTheEnd(benchmark::State& state) { PlayRecordedBattle(state, kMaxFrames); }
void BattleTenMinutes(benchmark::State& state) { PlayRecordedBattle(state, 60 * 600); }
BENCHMARK(BattleToTheEnd)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BattleTenMinutes)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
