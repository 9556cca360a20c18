// The battle scene as a good player plays it, from "1-1" to its end: the full autoplayer's recorded run
// (bench/battle-player.json on the seed in bench/battle-player.seed, written by bench/record-battle-player)
// shops, merges, plants, equips, takes offers and fights the boss. Reported as game seconds simulated per wall
// second, scene load excluded.
#include <benchmark/benchmark.h>

#include <cstdint>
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

bool Decided() {
  const BattleOutcome* outcome = BattleOutcome::Instance();
  return outcome && outcome->outcome() != BattleOutcome::Outcome::Playing;
}

void BattleToTheEnd(benchmark::State& state) {
  Log::Configure(LogLevel::Error, "");
  const InputScript player = InputScript::Load(FIVEROWS_BENCH_DIR "/battle-player.json");
  const std::uint32_t seed = RecordedSeed();
  int waves = 0;
  std::int64_t frames = 0;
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
    int frame = 0;
    for (; frame < kMaxFrames && !Decided(); ++frame) engine->Frame(kFrame);
    state.PauseTiming();
    frames += frame;
    waves = ZombieSpawner::Instance() ? ZombieSpawner::Instance()->wavesCleared() : 0;
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(static_cast<double>(frames) * kFrame, benchmark::Counter::kIsRate);
  state.counters["waves_cleared"] = waves;
}
BENCHMARK(BattleToTheEnd)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
