// The skirmish board scaled up: every field position holds a firing plant, and a crowd of zombies that
// neither die nor hurt stands in the rows, so every frame carries the same load of detection rays,
// shots in flight, hits and popups. Reported as game seconds simulated per wall second.
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>
#include <string>

#include "board/StartingPlants.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "plants/Plantsx.h"
#include "waves/Zombie.h"
#include "waves/ZombieAttack.h"
#include "waves/ZombieHealth.h"

namespace {

using namespace fr;

constexpr double kFrame = 1.0 / 60.0;
const char* const kShooters[] = {"plants/1001_3", "plants/2002_2", "plants/1005_2", "plants/2001_2", "plants/3002_1"};

struct Board {
  HeadlessBackend backend;
  std::unique_ptr<Engine> engine;

  explicit Board(int zombies) {
    EngineConfig config;
    config.contentDir = FIVEROWS_CONTENT_DIR;
    config.configDir = std::filesystem::temp_directory_path() / "fiverows-bench";
    engine = std::make_unique<Engine>(backend, config);
    engine->LoadContent();
    engine->LoadSceneNow("Skirmish");
    Content& content = engine->content();
    // Plants in every empty position: 45 with the scene's own.
    auto* starting = GameObject::Find("/Planting")->GetComponent<StartingPlants>();
    Transform* field = GameObject::Find("/Field")->transform();
    for (int i = 0; i < field->childCount(); ++i) {
      starting->placements.push_back({Ref<GameObject>(content.Template(kShooters[i % 5])), Ref<Transform>(field->GetChild(i))});
    }
    // The waves stay out; the crowd takes their place, spread over the lawn's right half and the street.
    Transform* rows = GameObject::Find("/ZombieSpawner")->transform();
    GameObject* normal = content.Template("zombies/NormalZombie");
    for (int i = 0; i < zombies; ++i) {
      Transform* row = rows->GetChild(i % 5);
      const float x = -9.0f + 8.0f * static_cast<float>((i * 7919) % 1000) / 1000.0f;
      GameObject* z = Instantiate(normal, row->position() + Vector3{x, 0, 0}, 0.0f);
      z->GetComponent<ZombieHealth>()->initialHealth = std::numeric_limits<int>::max() / 2;
      z->GetComponentInChildren<ZombieAttack>()->attackDamage = 0;
      z->GetComponent<Zombie>()->pos_row = i % 5 + 1;
    }
    rows->gameObject()->SetActive(false);
    for (int i = 0; i < 180; ++i) engine->Frame(kFrame);  // plants placed, first volleys in the air
  }
};

void SkirmishFrame(benchmark::State& state) {
  Log::Configure(LogLevel::Error, "");  // the per-hit info lines would time the terminal
  Board board(static_cast<int>(state.range(0)));
  for (auto _ : state) board.engine->Frame(kFrame);
  state.counters["game_s_per_wall_s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
  state.counters["zombies"] = static_cast<double>(board.engine->scene().FindObjectsOfType<Zombie>().size());
  state.counters["plants"] = static_cast<double>(board.engine->scene().FindObjectsOfType<Plantsx>().size());
}
BENCHMARK(SkirmishFrame)->Arg(100)->Arg(200)->Arg(300)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
