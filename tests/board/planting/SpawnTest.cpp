/*
 * Checks two ways of putting prefab copies into a scene: Wpsc rolls columns of prefabs by chance,
 * and SpawnManager scatters copies of one prefab over time. SetUp writes a tiny project to a
 * temporary folder and loads three templates tagged Loot, so a test can call SpawnPrefabs and
 * count the results by tag. Chances of 1 and -1 take the luck out of the column rolls.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/planting/SpawnManager.h"
#include "board/shop/Wpsc.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class SpawnTest : public EngineFixture {
 protected:
  void SetUp() override {
    files.Write("project.json", R"({"tags": ["Loot"]})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    for (const char* name : {"A", "B", "C"}) {
      files.Write(std::string("templates/") + name + ".json", std::string(R"({"name": ")") + name + R"(", "tag": "Loot"})");
    }
    // The files have to exist before this call, which starts the engine on that folder.
    Restart(files.path());
    a = Resources::Load<GameObject>("A");
    b = Resources::Load<GameObject>("B");
    c = Resources::Load<GameObject>("C");
  }

  // A multiset keeps duplicates, so two copies of A stay two entries. The loaded templates are not
  // counted, only objects in the scene.
  std::multiset<std::string> Loot() {
    std::multiset<std::string> names;
    for (const GameObject* o : scene().FindAllWithTag("Loot")) names.insert(o->name);
    return names;
  }
  static ColumnSpawnInfo Column(float chance, std::vector<PrefabInfo> infos) { return {chance, std::move(infos)}; }

  TempContent files;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  GameObject* c = nullptr;
};

TEST_F(SpawnTest, ATriggeredColumnMakesAllItsCountsAndNothingElse) {
  auto* spawner = Add<Wpsc>(Make("Spawner"));
  spawner->columns = {Column(1.0f, {{Ref<GameObject>(a), 2}, {Ref<GameObject>(b), 0}}), Column(1.0f, {{Ref<GameObject>(c), 3}})};
  spawner->SpawnPrefabs();
  EXPECT_EQ(Loot(), (std::multiset<std::string>{"A(Clone)", "A(Clone)"})) << "B has no count, the second column is never rolled";
  ASSERT_EQ(spawner->spawnedObjects.size(), 2u);
  for (const Ref<GameObject>& o : spawner->spawnedObjects) {
    const Vector3 p = o->transform()->position();
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(p.x, std::floor(p.x));
    EXPECT_EQ(p.z, std::floor(p.z));
    EXPECT_GE(p.x, -4.0f);
    EXPECT_LE(p.x, 3.0f);
    EXPECT_GE(p.z, -3.0f);
    EXPECT_LE(p.z, 2.0f);
  }
}

TEST_F(SpawnTest, WhenEveryColumnFailsOneEntryOfThemAllIsDrawn) {
  auto* spawner = Add<Wpsc>(Make("Spawner"));
  // A chance of -1 lies below any roll from 0 up, so both columns fail in every round.
  spawner->columns = {Column(-1.0f, {{Ref<GameObject>(a), 2}, {Ref<GameObject>(b), 1}}), Column(-1.0f, {{Ref<GameObject>(c), 3}})};
  std::set<std::string> seen;
  // Were the three entries equally likely, 60 draws would miss one with a chance of about 3 x
  // (2/3)^60, far below one in a billion.
  for (int i = 0; i < 60; ++i) {
    const std::size_t before = spawner->spawnedObjects.size();
    spawner->SpawnPrefabs();
    ASSERT_EQ(spawner->spawnedObjects.size(), before + 1) << "exactly one object, whatever its count";
    seen.insert(spawner->spawnedObjects.back()->name);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"A(Clone)", "B(Clone)", "C(Clone)"}));
}

TEST_F(SpawnTest, AColumnWithNothingToMakeFallsBackToItsPool) {
  auto* spawner = Add<Wpsc>(Make("Spawner"));
  spawner->columns = {Column(-1.0f, {{Ref<GameObject>(c), 1}}), Column(1.0f, {{Ref<GameObject>(b), 0}})};
  spawner->SpawnPrefabs();
  EXPECT_EQ(spawner->spawnedObjects.size(), 1u) << "the triggered column made nothing: one from the pool";
  // The list keeps earlier objects, so a size still at 1 means the next call added none.
  spawner->columns.clear();
  spawner->SpawnPrefabs();
  EXPECT_EQ(spawner->spawnedObjects.size(), 1u) << "no columns, nothing";
}

TEST_F(SpawnTest, TheScatterMakesOneCopyEveryFiftiethOfASecondAroundThePoint) {
  auto* manager = Add<SpawnManager>(Make("Spawns"));
  EXPECT_EQ(SpawnManager::Instance(), manager);
  manager->SpawnPrefabs(a, 5, {1, 2, 0}, {2, 2, 2});
  std::vector<float> appeared{Time::time()};
  EXPECT_EQ(Loot().size(), 1u) << "the first at once";
  while (appeared.size() < 5 && Time::time() < 1.0f) {
    const std::size_t before = Loot().size();
    Step(1, 0.005);
    if (Loot().size() > before) appeared.push_back(Time::time());
  }
  ASSERT_EQ(appeared.size(), 5u);
  // Five copies have four gaps of 0.02 s, 0.08 s in all; sampling every 0.005 s can be off by one
  // step.
  EXPECT_NEAR(appeared[4] - appeared[0], 0.08f, 0.0051f);
  // Another 0.2 s, room for ten more copies, shows that the scatter stops at five.
  Step(20, 0.01);
  EXPECT_EQ(Loot().size(), 5u);
  for (const GameObject* o : scene().FindAllWithTag("Loot")) {
    const Vector3 p = o->transform()->position();
    EXPECT_LE(std::abs(p.x - 1.0f), 1.0f);
    EXPECT_LE(std::abs(p.y - 2.0f), 1.0f);
    EXPECT_LE(std::abs(p.z), 1.0f);
  }
}

TEST_F(SpawnTest, ASecondSpawnManagerRemovesItsObject) {
  auto* first = Add<SpawnManager>(Make("Spawns"));
  GameObject* second = Make("More spawns");
  Add<SpawnManager>(second);
  Step();
  EXPECT_EQ(SpawnManager::Instance(), first);
  EXPECT_EQ(scene().Find("More spawns"), nullptr);
}

}  // namespace
}  // namespace fr::test
