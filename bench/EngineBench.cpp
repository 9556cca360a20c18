// What the engine costs per frame: behaviour ticks, routine resumes, template copies, content loading, and
// the pointer's routing over the battle scene's user interface.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessBackend.h"
#include "platform/input/InputScript.h"
#include "platform/render/SpriteRenderer.h"

namespace fr::bench {
namespace {

// Update does a single increment, so the time per behaviour is almost wholly the cost of reaching
// it.
class Ticker : public Behaviour {
  FR_COMPONENT(Ticker)
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};
FR_REGISTER_COMPONENT(Ticker);

class Waiter : public Behaviour {
  FR_COMPONENT(Waiter)
 public:
  // The loop never ends and does nothing between waits, so one resume is one turn of it and a
  // started routine stays available for the whole benchmark.
  Routine Loop() {
    while (true) co_await NextFrame{};
  }
};
FR_REGISTER_COMPONENT(Waiter);

// Fields of several kinds (numbers, a string, an object reference, a vector), so copying a
// template goes through more than plain numbers.
class Stats : public Behaviour {
  FR_COMPONENT(Stats)
 public:
  int health = 100;
  float speed = 1.0f;
  std::string label = "x";
  Ref<GameObject> target;
  std::vector<int> table{1, 2, 3, 4};
  void Fields(FieldVisitor& v) override {
    Field(v, "health", health);
    Field(v, "speed", speed);
    Field(v, "label", label);
    Field(v, "target", target);
    Field(v, "table", table);
  }
};
FR_REGISTER_COMPONENT(Stats);

// The engine is built on the backend, so the backend is declared first: members are constructed in
// that order and destroyed in reverse.
struct World {
  HeadlessBackend backend;
  Engine engine{backend, EngineConfig{{}, std::filesystem::temp_directory_path() / "fiverows-bench", 1, {}}};
};

void FrameDispatch(benchmark::State& state) {
  World w;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) GameObject::Create("t")->AddComponent<Ticker>();
  // One untimed frame runs first, so the loop below times update passes over behaviours that have
  // already been through a frame.
  w.engine.Frame(1.0 / 60.0);
  for (auto _ : state) w.engine.scene().TickUpdate();
  // The rate is inverted, giving seconds per behaviour: with 2,500 of them, an iteration of 25
  // microseconds reads as 10 nanoseconds.
  state.counters["per_behaviour"] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameDispatch)->Arg(2500);

// The same 2,500 tickers as FrameDispatch, so the difference between the two times is what the
// rest of a frame adds.
void WholeFrame(benchmark::State& state) {
  World w;
  for (int i = 0; i < 2500; ++i) GameObject::Create("t")->AddComponent<Ticker>();
  for (auto _ : state) w.engine.Frame(1.0 / 60.0);
}
BENCHMARK(WholeFrame);

void RoutineResume(benchmark::State& state) {
  World w;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* waiter = GameObject::Create("w")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Loop());
  }
  // The first timed call passes 3 and the next 4: the stamp has to keep rising for routines
  // waiting on the next frame to come due again.
  std::uint64_t stamp = 1;
  w.engine.Frame(1.0 / 60.0);
  for (auto _ : state) {
    // Resumes every routine once, as the frame's routine phase does.
    w.engine.routines().ResumeDue(++stamp + 1, 0.0, 0.0);
  }
  state.counters["per_resume"] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(RoutineResume)->Arg(1000);

// The template is a root with 19 children, each of the 20 objects holding a Stats whose target is
// the root, so every copy meets references into the tree being copied.
void InstantiateTemplate(benchmark::State& state) {
  World w;
  GameObject* root = GameObject::Create("Unit");
  root->AddComponent<Stats>()->target.Reset(root);
  for (int i = 1; i < 20; ++i) {
    GameObject* child = GameObject::Create("part");
    child->transform()->SetParent(root->transform(), false);
    child->AddComponent<Stats>()->target.Reset(root);
  }
  int made = 0;
  for (auto _ : state) {
    Destroy(Instantiate(root));
    // Without this, destroyed copies would pile up for the whole run. The frame is inside the
    // timing, its cost spread over 64 copies (1,280 objects).
    if (++made % 64 == 0) w.engine.Frame(1.0 / 60.0);  // the destroyed copies go at the end of a frame
  }
  // An item is one whole tree of 20 objects.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(InstantiateTemplate);

void BuildDrawList(benchmark::State& state) {
  World w;
  // Filled in before the renderers are made, since they take their layer names from this list; the
  // i % 4 below relies on its four entries.
  w.engine.content().project().sortingLayers = {"Default", "Row1", "Row2", "Row3"};
  Sprite sprite;
  for (int i = 0; i < 1000; ++i) {
    auto* r = GameObject::Create("r")->AddComponent<SpriteRenderer>();
    r->sprite = &sprite;
    r->SetSortingLayerName(w.engine.content().project().sortingLayers[static_cast<std::size_t>(i % 4)]);
    // Neighbours in creation order differ in layer and order (renderer 5 is on Row1 with order 5,
    // renderer 6 on Row2 with order 6), so the list does not start out sorted.
    r->SetSortingOrder(i % 7);
  }
  for (auto _ : state) benchmark::DoNotOptimize(w.engine.graphics().BuildDrawList());
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BuildDrawList);

// A new Content each time keeps one load from reusing another's results; its construction and
// destruction are timed too.
void LoadContentFolder(benchmark::State& state) {
  for (auto _ : state) {
    Content content{FIVEROWS_CONTENT_DIR};
    content.LoadAll();
    benchmark::DoNotOptimize(content.sceneCount());
  }
}
BENCHMARK(LoadContentFolder);

// One routing of a still pointer over the battle a minute into the recorded player's game (shop, bench, board
// and their panels up): what every frame pays for the user interface when nothing in it changes.
void RouteOnBattle(benchmark::State& state) {
  Log::Configure(LogLevel::Error, "");
  std::uint32_t seed = 0;
  // The recorded input only fits the game it was recorded on, so the seed comes from beside it. An
  // unreadable file leaves 0.
  std::ifstream(FIVEROWS_BENCH_DIR "/battle-player.seed") >> seed;
  HeadlessBackend backend;
  EngineConfig config;
  config.contentDir = FIVEROWS_CONTENT_DIR;
  config.configDir = std::filesystem::temp_directory_path() / "fiverows-bench";
  config.seed = seed;
  Engine engine{backend, config};
  engine.LoadContent();
  engine.LoadSceneNow("Battle");
  backend.script() = InputScript::Load(FIVEROWS_BENCH_DIR "/battle-player.json");
  // 3,600 frames of a sixtieth of a second make the minute, played before timing starts.
  for (int frame = 0; frame < 60 * 60; ++frame) engine.Frame(1.0 / 60.0);
  // No frame runs between routings, so the scene and the pointer stay as the last frame left them.
  for (auto _ : state) engine.events().Route();
  state.counters["canvases"] = static_cast<double>(engine.graphics().canvases().size());
}
BENCHMARK(RouteOnBattle);

}  // namespace
}  // namespace fr::bench

BENCHMARK_MAIN();
