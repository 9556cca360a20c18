/*
 * Checks who holds a singleton component's instance: the first to wake, what a later duplicate
 * loses, when the instance reads as null, and how long it lives across scene loads and engines.
 * Board, Items and Keeper differ in their lifetime argument, which decides whether a duplicate
 * takes its object down with it and whether the instance survives a scene change. Removal is
 * deferred, so the tests step a frame before they look at what is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Services.h"
#include "platform/core/Singleton.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class Board final : public Singleton<Board> {
  FR_COMPONENT(Board)
};
FR_REGISTER_COMPONENT(Board);

class Items final : public Singleton<Items, SingletonLifetime::Component> {
  FR_COMPONENT(Items)
};
FR_REGISTER_COMPONENT(Items);

class Keeper final : public Singleton<Keeper, SingletonLifetime::Persistent> {
  FR_COMPONENT(Keeper)
};
FR_REGISTER_COMPONENT(Keeper);

// Reads the board's instance while its own object is being destroyed.
class Witness final : public Behaviour {
  FR_COMPONENT(Witness)
 public:
  void OnDisable() override { seen.push_back(Board::Instance()); }
  void OnDestroy() override { seen.push_back(Board::Instance()); }
  static inline std::vector<Board*> seen;
};
FR_REGISTER_COMPONENT(Witness);

struct Tally {
  int n = 0;
};

using SingletonTest = EngineFixture;

TEST_F(SingletonTest, TheFirstWinsAndADuplicateTakesAsMuchAsItsLifetimeSays) {
  auto* board = Add<Board>(Make("Board"));
  auto* items = Add<Items>(Make("Items"));
  // Held through Ref because the object may be destroyed by the next step; a Ref then tests false
  // where a raw pointer would dangle.
  Ref<GameObject> secondBoard(Make("Board 2"));
  Add<Board>(secondBoard.get());
  Ref<GameObject> secondItemsObject(Make("Items 2"));
  Ref<Items> secondItems(Add<Items>(secondItemsObject.get()));
  Step();
  EXPECT_EQ(Board::Instance(), board);
  EXPECT_EQ(Items::Instance(), items);
  EXPECT_FALSE(secondBoard) << "a duplicate destroys its object";
  EXPECT_TRUE(secondItemsObject) << "a component duplicate leaves its object";
  EXPECT_FALSE(secondItems);

  Destroy(board->gameObject());
  Step();
  EXPECT_EQ(Board::Instance(), nullptr) << "the instance goes with its object";
  auto* next = Add<Board>(Make("Board 3"));
  EXPECT_EQ(Board::Instance(), next) << "and the next one to wake takes its place";
}

TEST_F(SingletonTest, TheInstanceReadsAsAbsentFromTheStartOfItsDestruction) {
  // The list is static and keeps its content between runs of this test in one process.
  Witness::seen.clear();
  GameObject* o = Make("Board");
  Add<Witness>(o);
  Add<Board>(o);
  Destroy(o);
  Step();
  EXPECT_EQ(Witness::seen, (std::vector<Board*>{nullptr, nullptr}));
}

TEST_F(SingletonTest, APersistentInstanceOutlivesSceneLoadsAndRemovesTheNextScenesCopy) {
  TempContent files;
  files.Write("project.json", R"({"tags": [], "layers": []})");
  files.Write("scenes/scenes.json", R"(["A", "B"])");
  files.Write("scenes/A.json", R"({"objects": [{"name": "First", "components": [{"type": "Keeper"}]}]})");
  files.Write("scenes/B.json", R"({"objects": [{"name": "Second", "components": [{"type": "Keeper"}]}]})");
  Restart(files.path());
  ASSERT_TRUE(engine().LoadSceneNow("A"));
  Keeper* first = Keeper::Instance();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(engine().LoadSceneNow("B"));
  // First's Keeper was already in place when Second's woke; the step lets the duplicate and its
  // object go.
  Step();
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_EQ(GameObject::Find("Second"), nullptr);
  EXPECT_EQ(scene().FindObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(SingletonTest, EachEngineHasItsOwnServicesAndInstances) {
  auto* board = Add<Board>(Make("Board"));
  engine().services().Get<Tally>().n = 3;
  {
    HeadlessBackend otherBackend;
    EngineConfig config;
    config.configDir = configDir();
    // While this second engine lives it is the one that Board::Instance and GameObject::Create
    // work on; leaving the block gives the first engine its place back. The backend is declared
    // first so that it outlives the engine using it.
    Engine other(otherBackend, config);
    EXPECT_EQ(Board::Instance(), nullptr);
    // No one registers a Tally: Get supplies one on first use, so this engine starts with its own
    // at n = 0.
    EXPECT_EQ(other.services().Get<Tally>().n, 0);
    auto* own = GameObject::Create("Board")->AddComponent<Board>();
    EXPECT_EQ(Board::Instance(), own) << "a board of its own is no duplicate of the first engine's";
  }
  EXPECT_EQ(Board::Instance(), board);
  EXPECT_EQ(engine().services().Get<Tally>().n, 3);
}

}  // namespace
}  // namespace fr::test
