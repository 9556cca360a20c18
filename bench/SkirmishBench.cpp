// The skirmish board scaled up: every field position holds a firing plant, and a crowd of zombies that
// neither die nor hurt stands in the rows, so every frame carries the same load of detection rays,
// shots in flight, hits and popups. Reported as game seconds simulated per wall second (real time, not CPU). Also the battle
// board's own cost under the mouse.
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "board/planting/PlantingSystem.h"
#include "board/planting/StartingPlants.h"
#include "plants/Plantsx.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessBackend.h"
#include "platform/input/InputScript.h"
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
    auto* starting = GameObject::Find("/PlantingSystem")->GetComponent<StartingPlants>();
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
BENCHMARK(SkirmishFrame)->Arg(100)->Arg(200)->Arg(300)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond)->UseRealTime();

// The battle board under the mouse, without zombies: a frame of hovering over the bench plants (0) or of
// carrying one across the lawn (1), the mouse on a different position every frame.
void BoardFrame(benchmark::State& state) {
  Log::Configure(LogLevel::Error, "");
  HeadlessBackend backend;
  EngineConfig config;
  config.contentDir = FIVEROWS_CONTENT_DIR;
  config.configDir = std::filesystem::temp_directory_path() / "fiverows-bench";
  Engine engine(backend, config);
  engine.LoadContent();
  engine.LoadSceneNow("Battle");
  GameObject::Find("/ZombieSpawner")->SetActive(false);
  auto at = [](const char* path) {
    const Vector3 w = GameObject::Find(path)->transform()->position();
    return Vector2{960.0f + 100.0f * w.x, 540.0f - 100.0f * w.y};
  };
  auto input = [&](InputScript::Event::Kind kind, Vector2 position) {
    InputScript::Event e;
    e.frame = engine.clock().frameCount();
    e.kind = kind;
    e.position = position;
    backend.script().Add(e);
    engine.Frame(kFrame);
  };
  engine.Frame(kFrame);
  const bool carrying = state.range(0) == 1;
  if (carrying) {
    // The battle starts with an empty bench: put a plant there to pick up.
    Transform* place = GameObject::Find("/Bench/Bench 1")->transform();
    Instantiate(engine.content().Template("plants/1001_1"), place->position(), 0.0f, place);
    engine.Frame(kFrame);
    const Vector2 bench = at("/Bench/Bench 1");
    input(InputScript::Event::Kind::MouseDown, bench);
    input(InputScript::Event::Kind::MouseMove, {bench.x + 10.0f, bench.y});
  }
  std::vector<Vector2> stops;
  for (Transform* cell : GameObject::Find(carrying ? "/Field" : "/Bench")->transform()->children()) {
    const Vector3 w = cell->position();
    stops.push_back({960.0f + 100.0f * w.x, 540.0f - 100.0f * w.y});
  }
  std::size_t next = 0;
  for (auto _ : state) input(InputScript::Event::Kind::MouseMove, stops[next++ % stops.size()]);
  state.counters["carrying"] = PlantingSystem::Instance()->currentFollowingPlant ? 1 : 0;
}
BENCHMARK(BoardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
