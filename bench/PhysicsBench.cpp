// Our physics layer against the same work done directly on Box2D, on one board: 300 zombie-sized
// triggers and 45 plants. Each iteration makes 1,000 ray casts, 300 circle overlaps and one step.
// The ratio of the two "Board/7" times is the cost of the layer; the other arguments split it by part.
// The moving boards do what behaviours do instead: each zombie in turn takes a step and then queries
// (a ray along its row and a circle around it), and one physics step ends the iteration; the ratio of
// the two "MovingBoard" times is the cost of keeping shapes in step with moved transforms.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <filesystem>
#include <vector>

#include "platform/content/Resources.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessBackend.h"
#include "platform/physics/Physics2D.h"

namespace fr::bench {
namespace {

constexpr int kZombies = 300;
constexpr int kRays = 1000;
constexpr int kOverlaps = 300;
constexpr unsigned kZombieLayer = 1;
constexpr unsigned kPlantLayer = 2;
constexpr long kRaysPart = 1;
constexpr long kOverlapsPart = 2;
constexpr long kStepPart = 4;
constexpr float kStride = 0.01f;  // a zombie's move between two of its queries
constexpr float kLeftEdge = -6.0f;
constexpr float kBoardWidth = 18.0f;

// Where a zombie walks to next: left, and round to the right edge again, so the board stays the same.
Vector2 Walked(Vector2 p) { return {p.x - kStride < kLeftEdge ? p.x - kStride + kBoardWidth : p.x - kStride, p.y}; }

struct Layout {
  std::vector<Vector2> zombies;
  std::vector<Vector2> plants;
  Layout() {
    // Seeding here gives every board the same positions, whatever drew random numbers before it;
    // otherwise the two sides would not do the same work.
    Random::InitState(3);
    for (int i = 0; i < kZombies; ++i) zombies.push_back({Random::Range(0.0f, 12.0f), -2.0f + Random::Range(0, 5)});
    for (int row = 0; row < 5; ++row) {
      // Nine columns from x = -6.0 to 1.2 in five rows from y = -2 to 2, which makes the 45
      // plants.
      for (int col = 0; col < 9; ++col) plants.push_back({-6.0f + col * 0.9f, -2.0f + row});
    }
  }
};

// The board as our layer holds it: a kinematic trigger box per zombie, a trigger box per plant; the
// zombies' transforms, in layout order.
std::vector<Transform*> MakeBoard(const Layout& layout) {
  std::vector<Transform*> zombies;
  for (Vector2 p : layout.zombies) {
    GameObject* z = GameObject::Create("zombie");
    z->SetLayer(kZombieLayer);
    z->transform()->SetPosition(p);
    z->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = z->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->SetSize({0.6f, 1.4f});
    zombies.push_back(z->transform());
  }
  for (Vector2 p : layout.plants) {
    GameObject* plant = GameObject::Create("plant");
    plant->SetLayer(kPlantLayer);
    plant->transform()->SetPosition(p);
    auto* box = plant->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->SetSize({0.8f, 0.8f});
  }
  return zombies;
}

void OurBoard(benchmark::State& state) {
  const Layout layout;
  HeadlessBackend backend;
  Engine engine{backend, EngineConfig{{}, std::filesystem::temp_directory_path() / "fiverows-bench", 1, {}}};
  engine.content().project().layers = {"Default", "Zombie", "Plant"};
  MakeBoard(layout);
  PhysicsWorld& physics = engine.physics();
  physics.Step(0.02f);
  const unsigned zombieMask = 1u << kZombieLayer;
  int hits = 0;
  const auto parts = state.range(0);
  for (auto _ : state) {
    for (int i = 0; (parts & kRaysPart) && i < kRays; ++i) {
      const Vector2 from = layout.plants[static_cast<std::size_t>(i) % layout.plants.size()];
      hits += physics.Raycast(from, {1, 0}, 20.0f, zombieMask) ? 1 : 0;
    }
    for (int i = 0; (parts & kOverlapsPart) && i < kOverlaps; ++i) {
      hits += static_cast<int>(physics.OverlapCircleAll(layout.zombies[static_cast<std::size_t>(i)], 1.0f, zombieMask).size());
    }
    if (parts & kStepPart) physics.Step(0.02f);
  }
  benchmark::DoNotOptimize(hits);
  state.counters["pairs"] = static_cast<double>(physics.pairCount());
}
// Arg: which parts run (1 rays, 2 overlaps, 4 step); 7 is the whole board.
BENCHMARK(OurBoard)->Arg(7)->Arg(1)->Arg(2)->Arg(4);

void OurMovingBoard(benchmark::State& state) {
  Layout layout;
  HeadlessBackend backend;
  Engine engine{backend, EngineConfig{{}, std::filesystem::temp_directory_path() / "fiverows-bench", 1, {}}};
  engine.content().project().layers = {"Default", "Zombie", "Plant"};
  const std::vector<Transform*> zombies = MakeBoard(layout);
  PhysicsWorld& physics = engine.physics();
  physics.Step(0.02f);
  const unsigned zombieMask = 1u << kZombieLayer;
  int hits = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < zombies.size(); ++i) {
      Vector2& p = layout.zombies[i];
      p = Walked(p);
      zombies[i]->SetPosition(p);
      hits += physics.Raycast({kLeftEdge, p.y}, {1, 0}, 20.0f, zombieMask) ? 1 : 0;
      hits += static_cast<int>(physics.OverlapCircleAll(p, 1.0f, zombieMask).size());
    }
    physics.Step(0.02f);
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(OurMovingBoard);

class Closest final : public b2RayCastCallback {
 public:
  b2Fixture* hit = nullptr;
  float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
    // Box2D takes -1 as "ignore this fixture and go on", so plants do not stop the ray. Returning
    // the fraction cuts the ray there, so only nearer fixtures can follow: after hits at 0.5 and
    // then 0.3, the one at 0.3 stays. The last hit stored is therefore the closest.
    if (f->GetFilterData().categoryBits != (1u << kZombieLayer)) return -1.0f;
    hit = f;
    return fraction;
  }
};

class Overlaps final : public b2QueryCallback {
 public:
  const b2Shape* shape = nullptr;
  b2Transform at;
  int count = 0;
  // The tree query compares bounding boxes only, so the exact shape test decides what counts.
  // Returning true keeps the query going; false would end it at the first fixture.
  bool ReportFixture(b2Fixture* f) override {
    if (f->GetFilterData().categoryBits == (1u << kZombieLayer) &&
        b2TestOverlap(shape, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())) {
      ++count;
    }
    return true;
  }
};

class Counter final : public b2ContactListener {
 public:
  int begins = 0;
  void BeginContact(b2Contact*) override { ++begins; }
};

// A sensor box on its own body, as our colliders make them.
b2Body* AddSensorBox(b2World& world, Vector2 p, b2BodyType type, float hx, float hy, unsigned layer) {
  b2BodyDef def;
  def.type = type;
  def.gravityScale = 0.0f;
  def.position = b2Vec2(p.x, p.y);
  b2Body* body = world.CreateBody(&def);
  b2PolygonShape box;
  box.SetAsBox(hx, hy);
  b2FixtureDef f;
  f.shape = &box;
  f.isSensor = true;
  f.filter.categoryBits = static_cast<uint16>(1u << layer);
  body->CreateFixture(&f);
  return body;
}

void RawBox2d(benchmark::State& state, bool allowSleeping) {
  const Layout layout;
  b2World world(b2Vec2(0, -9.81f));
  world.SetAllowSleeping(allowSleeping);
  Counter counter;
  world.SetContactListener(&counter);
  auto add = [&](Vector2 p, b2BodyType type, float hx, float hy, unsigned layer) { return AddSensorBox(world, p, type, hx, hy, layer); };
  for (Vector2 p : layout.zombies) add(p, b2_dynamicBody, 0.3f, 0.7f, kZombieLayer);
  for (Vector2 p : layout.plants) add(p, b2_staticBody, 0.4f, 0.4f, kPlantLayer);
  world.Step(0.02f, 8, 3);
  int hits = 0;
  b2CircleShape circle;
  circle.m_radius = 1.0f;
  const auto parts = state.range(0);
  for (auto _ : state) {
    for (int i = 0; (parts & kRaysPart) && i < kRays; ++i) {
      const Vector2 from = layout.plants[static_cast<std::size_t>(i) % layout.plants.size()];
      Closest ray;
      world.RayCast(&ray, b2Vec2(from.x, from.y), b2Vec2(from.x + 20.0f, from.y));
      hits += ray.hit ? 1 : 0;
    }
    for (int i = 0; (parts & kOverlapsPart) && i < kOverlaps; ++i) {
      const Vector2 c = layout.zombies[static_cast<std::size_t>(i)];
      Overlaps query;
      query.shape = &circle;
      query.at.Set(b2Vec2(c.x, c.y), 0.0f);
      b2AABB box;
      circle.ComputeAABB(&box, query.at, 0);
      world.QueryAABB(&query, box);
      hits += query.count;
    }
    if (parts & kStepPart) world.Step(0.02f, 8, 3);
  }
  benchmark::DoNotOptimize(hits);
  state.counters["pairs"] = world.GetContactCount();
}
void RawBox2dMovingBoard(benchmark::State& state) {
  Layout layout;
  b2World world(b2Vec2(0, -9.81f));
  world.SetAllowSleeping(false);
  Counter counter;
  world.SetContactListener(&counter);
  auto add = [&](Vector2 p, b2BodyType type, float hx, float hy, unsigned layer) { return AddSensorBox(world, p, type, hx, hy, layer); };
  std::vector<b2Body*> zombies;
  for (Vector2 p : layout.zombies) zombies.push_back(add(p, b2_dynamicBody, 0.3f, 0.7f, kZombieLayer));
  for (Vector2 p : layout.plants) add(p, b2_staticBody, 0.4f, 0.4f, kPlantLayer);
  world.Step(0.02f, 8, 3);
  int hits = 0;
  b2CircleShape circle;
  circle.m_radius = 1.0f;
  for (auto _ : state) {
    for (std::size_t i = 0; i < zombies.size(); ++i) {
      Vector2& p = layout.zombies[i];
      p = Walked(p);
      zombies[i]->SetTransform(b2Vec2(p.x, p.y), 0.0f);
      Closest ray;
      world.RayCast(&ray, b2Vec2(kLeftEdge, p.y), b2Vec2(kLeftEdge + 20.0f, p.y));
      hits += ray.hit ? 1 : 0;
      Overlaps query;
      query.shape = &circle;
      query.at.Set(b2Vec2(p.x, p.y), 0.0f);
      b2AABB box;
      circle.ComputeAABB(&box, query.at, 0);
      world.QueryAABB(&query, box);
      hits += query.count;
    }
    world.Step(0.02f, 8, 3);
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(RawBox2dMovingBoard);

// Bodies awake, as ours keep them and as moving zombies would: the like-for-like comparison.
void RawBox2dBoard(benchmark::State& state) { RawBox2d(state, false); }
BENCHMARK(RawBox2dBoard)->Arg(7)->Arg(1)->Arg(2)->Arg(4);
// Bodies allowed to fall asleep on this still board, so the step skips their contacts.
void RawBox2dSleepingBoard(benchmark::State& state) { RawBox2d(state, true); }
BENCHMARK(RawBox2dSleepingBoard)->Arg(7)->Arg(4);

}  // namespace
}  // namespace fr::bench

BENCHMARK_MAIN();
