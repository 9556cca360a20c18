// The battle scene as a person plays it, for ten game minutes: a scripted player (bench/battle-player.json,
// written by bench/make-battle-player) refreshes the shop, buys cards and experience, moves what it bought
// onto the lawn and clicks through the end-of-wave panel, the taco and its supply panel. Reported as game seconds simulated per wall second, scene load excluded.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessBackend.h"
#include "platform/input/InputScript.h"
#include "waves/ZombieSpawner.h"

namespace {

using namespace fr;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 60 * 600;

void BattleTenMinutes(benchmark::State& state) {
  Log::Configure(LogLevel::Error, "");
  const InputScript player = InputScript::Load(FIVEROWS_BENCH_DIR "/battle-player.json");
  int waves = 0;
  for (auto _ : state) {
    state.PauseTiming();
    HeadlessBackend backend;
    EngineConfig config;
    config.contentDir = FIVEROWS_CONTENT_DIR;
    config.configDir = std::filesystem::temp_directory_path() / "fiverows-bench";
    config.seed = 10;  // a seed whose shops the blind scripted player survives on
    auto engine = std::make_unique<Engine>(backend, config);
    engine->LoadContent();
    engine->LoadSceneNow("Battle");
    backend.script() = player;
    state.ResumeTiming();
    for (int frame = 0; frame < kFrames; ++frame) engine->Frame(kFrame);
    state.PauseTiming();
    waves = ZombieSpawner::Instance() ? ZombieSpawner::Instance()->wavesCleared() : 0;
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrames * kFrame, benchmark::Counter::kIsRate);
  state.counters["waves_cleared"] = waves;
}
BENCHMARK(BattleTenMinutes)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
