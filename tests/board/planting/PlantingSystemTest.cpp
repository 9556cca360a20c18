#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "board/BoardFixture.h"
#include "board/planting/Guanm.h"
#include "board/planting/StartingPlants.h"
#include "board/sun/SunValue.h"

namespace fr::test {
namespace {

using PlantingSystemTest = BoardFixture;

TEST_F(PlantingSystemTest, ABenchPlantDraggedToTheFieldIsPlantedCountedAndFights) {
  GameObject* plant = MakePlant("A", benchPositions[0]);
  const Vector2 from = Screen(benchPositions[0]);
  MouseMove(from);
  Step();
  EXPECT_NE(benchPositions[0]->Find("Arrow(Clone)"), nullptr) << "the arrow marks the plant under the mouse";
  MouseDown(0, from);
  Step();
  MouseMove(Offset(from, 10.0f));
  Step();
  EXPECT_EQ(board->currentFollowingPlant.get(), plant);
  EXPECT_EQ(LayerOf(plant), "Follow");
  EXPECT_EQ(benchPositions[0]->Find("Arrow(Clone)"), nullptr);
  MouseMove(Screen(field[2]));
  Step();
  EXPECT_TRUE(label->gameObject()->activeSelf());
  EXPECT_EQ(label->text, "种植种类：0/2");
  EXPECT_NE(field[2]->Find("Hint(Clone)"), nullptr);
  EXPECT_NEAR(plant->transform()->position().x, field[2]->position().x, 1e-4f) << "the plant follows the mouse";
  MouseUp(0, Screen(field[2]));
  Step();

  EXPECT_EQ(plant->transform()->parent(), field[2]);
  EXPECT_EQ(plant->transform()->localPosition(), Vector3{});
  EXPECT_EQ(LayerOf(plant), "Row1");
  EXPECT_EQ(board->plantedPlantTypes.at("A"), 1);
  EXPECT_EQ(bonds->BondLevel("射手"), 1);
  EXPECT_EQ(label->text, "种植种类：1/2");
  ASSERT_FALSE(backend.audio().recent().empty());
  EXPECT_EQ(backend.audio().recent().back().clip, "plant");
  EXPECT_NE(field[2]->Find("Dirt(Clone)"), nullptr);
  EXPECT_EQ(field[2]->Find("Hint(Clone)"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Current Plant Code: A"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Can place or move: True, Max plants reached: False, Same type found: False, Current count: 0"));
  AdvanceSeconds(0.6);
  EXPECT_EQ(field[2]->Find("Dirt(Clone)"), nullptr) << "the dirt lasts half a second";
  EXPECT_FALSE(label->gameObject()->activeSelf()) << "the counter shows only while a plant is carried";
}

TEST_F(PlantingSystemTest, TheLimitCountsDistinctCodesAndFiveOfOneCode) {
  PlantFromBench("A", 0);
  PlantFromBench("B", 1);
  GameObject* third = PlantFromBench("C", 2);
  EXPECT_EQ(third->transform()->parent(), benchPositions[2]) << "level 2 holds two codes";
  EXPECT_EQ(LayerOf(third), "Plant-0");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Can place or move: False, Max plants reached: True, Same type found: False, Current count: 0"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Returning to original position because cannot place or move."));
  EXPECT_EQ(bonds->BondLevel("射手"), 2);

  // A code already planted needs no new room: A fills up to five.
  Destroy(third);
  Step();
  for (int column = 2; column < 6; ++column) {
    GameObject* a = PlantFromBench("A", column);
    EXPECT_EQ(a->transform()->parent(), field[column]) << column;
  }
  EXPECT_EQ(board->plantedPlantTypes.at("A"), 5);
  sun->currentLevel = 9;
  GameObject* sixth = PlantFromBench("A", 6);
  EXPECT_EQ(sixth->transform()->parent(), benchPositions[6]) << "five of one code is the most, whatever the level";
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Can place or move: False, Max plants reached: False, Same type found: True, Current count: 5"));
}

TEST_F(PlantingSystemTest, AFieldPastTheLimitStillRefusesNewCodes) {
  PlantFromBench("A", 0);
  PlantFromBench("B", 1);
  sun->currentLevel = 1;  // two codes stand where one is allowed now
  GameObject* c = PlantFromBench("C", 2);
  EXPECT_EQ(c->transform()->parent(), benchPositions[2]);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Is max plants reached: True"));
}

TEST_F(PlantingSystemTest, FieldToFieldAndFieldToBenchAreAlwaysAllowed) {
  GameObject* a = PlantFromBench("A", 0);
  PlantFromBench("B", 1);
  Drag(field[0], field[3]);
  EXPECT_EQ(a->transform()->parent(), field[3]) << "a move on the field at the limit";
  EXPECT_EQ(Distinct(), 2);

  // The registration followed the plant: a new plant on the position it left does not displace it.
  Drag(field[1], benchPositions[1]);
  GameObject* c = PlantFromBench("C", 0);
  ASSERT_EQ(c->transform()->parent(), field[0]);
  EXPECT_EQ(Distinct(), 2);
  board->OnSunValueLevelChanged();
  EXPECT_EQ(board->plantedPlantTypes, (std::map<std::string, int>{{"A", 1}, {"C", 1}}));

  Drag(field[3], benchPositions[3]);
  EXPECT_EQ(a->transform()->parent(), benchPositions[3]);
  EXPECT_EQ(LayerOf(a), "Plant-0");
  EXPECT_EQ(board->plantedPlantTypes, (std::map<std::string, int>{{"C", 1}}));
  EXPECT_EQ(bonds->BondLevel("射手"), 1) << "A's bond contribution is gone, C's stays";

  // Bench to bench moves freely and registers nothing.
  Drag(benchPositions[3], benchPositions[5]);
  EXPECT_EQ(a->transform()->parent(), benchPositions[5]);
  EXPECT_NE(benchPositions[5]->Find("Dirt(Clone)"), nullptr);
  EXPECT_EQ(Distinct(), 1);
}

TEST_F(PlantingSystemTest, ABoardSwitchedOffMidDragSendsThePlantBack) {
  GameObject* plant = MakePlant("A", benchPositions[0]);
  PickUp(benchPositions[0]);
  MouseMove(Screen(field[2]));
  Step();
  ASSERT_EQ(board->currentFollowingPlant.get(), plant);
  board->SetEnabled(false);  // a panel opened over the board
  EXPECT_FALSE(board->currentFollowingPlant);
  EXPECT_EQ(plant->transform()->parent(), benchPositions[0]);
  EXPECT_FALSE(label->gameObject()->activeSelf());
  MouseUp(0, Screen(field[2]));  // the release it cannot see
  Step();
  EXPECT_EQ(field[2]->Find("Hint(Clone)"), nullptr);
  board->SetEnabled(true);
  MouseMove(Screen(field[4]));
  Step(2);
  EXPECT_FALSE(board->currentFollowingPlant) << "nothing follows the mouse without a press";
  EXPECT_EQ(plant->transform()->parent(), benchPositions[0]);
}

TEST_F(PlantingSystemTest, AClickSelectsAndASlowDragPicksUpAtAnyFrameRate) {
  GameObject* plant = MakePlant("A", field[1]);
  const Vector2 at = Screen(field[1]);
  // A click, with a tremble that never strays more than 2 pixels from the press.
  MouseDown(0, at);
  Step();
  for (Vector2 tremble : {Offset(at, 1.0f), Offset(at, 1.0f, 1.0f), Offset(at, -2.0f)}) {
    MouseMove(tremble);
    Step();
  }
  EXPECT_FALSE(board->currentFollowingPlant);
  MouseUp(0, Offset(at, -2.0f));
  Step();
  EXPECT_EQ(info->plants.get(), plant->transform());
  EXPECT_TRUE(info->isOpen());
  EXPECT_EQ(plant->transform()->localPosition(), Vector3{});

  // The same slow drag, 60 pixels a second, at 60 and at 240 frames a second: at most a pixel between
  // two frames, it picks up once past sqrt(5) pixels from the press, and not before.
  for (int fps : {60, 240}) {
    MouseDown(0, at);
    Step(1, 1.0 / fps);
    for (int frame = 1; frame <= fps / 10; ++frame) {
      const float moved = 60.0f * static_cast<float>(frame) / static_cast<float>(fps);
      MouseMove(Offset(at, moved));
      Step(1, 1.0 / fps);
      if (moved <= 2.0f) {
        EXPECT_FALSE(board->currentFollowingPlant) << fps << " fps, " << moved << " pixels";
      }
    }
    EXPECT_EQ(board->currentFollowingPlant.get(), plant) << fps << " fps";
    EXPECT_FALSE(info->isOpen()) << "a drag hides the panel";
    MouseUp(0, Offset(at, 6.0f));
    Step(1, 1.0 / fps);
    EXPECT_EQ(plant->transform()->parent(), field[1]) << "dropped with no hint, it goes back";
  }
}

// A brisk drag, as a player makes it: a press, then moves of 65 pixels every 50 ms, the first 30 ms after
// the press. At 20 frames a second the press and its first move come in one frame, and a frame's move
// takes the pointer off the plant's position; the plant is picked up and planted all the same.
TEST_F(PlantingSystemTest, ABriskDragPlantsAtAnyFrameRate) {
  struct Case {
    const char* name;
    double fps, firstMove, every;
  };
  const Case cases[] = {{"60 fps", 60, 0.03, 0.05}, {"20 fps", 20, 0.03, 0.05}, {"within one frame", 20, 0.001, 0.001}};
  for (int column = 0; column < static_cast<int>(std::size(cases)); ++column) {
    const Case& c = cases[column];
    SCOPED_TRACE(c.name);
    GameObject* plant = MakePlant("A", benchPositions[column]);
    const Vector2 from = Screen(benchPositions[column]);
    const Vector2 to = Screen(field[column]);
    struct Timed {
      double at;
      InputScript::Event::Kind kind;
      Vector2 where;
    };
    std::vector<Timed> drag{{0.0, InputScript::Event::Kind::MouseDown, from}};
    double t = c.firstMove;
    for (float moved = 65.0f;; moved += 65.0f, t += c.every) {
      drag.push_back({t, InputScript::Event::Kind::MouseMove, {from.x, std::max(to.y, from.y - moved)}});
      if (from.y - moved <= to.y) break;
    }
    drag.push_back({t + c.every, InputScript::Event::Kind::MouseUp, to});
    MouseMove(from);
    Step();
    std::size_t next = 0;
    for (int frame = 0; next < drag.size() || frame < 3 + static_cast<int>(drag.back().at * c.fps); ++frame) {
      for (; next < drag.size() && static_cast<int>(drag[next].at * c.fps) <= frame; ++next) {
        if (drag[next].kind == InputScript::Event::Kind::MouseMove) MouseMove(drag[next].where);
        if (drag[next].kind == InputScript::Event::Kind::MouseDown) MouseDown(0, drag[next].where);
        if (drag[next].kind == InputScript::Event::Kind::MouseUp) MouseUp(0, drag[next].where);
      }
      Step(1, 1.0 / c.fps);
    }
    EXPECT_FALSE(board->currentFollowingPlant);
    EXPECT_EQ(plant->transform()->parent(), field[column]);
  }
}

TEST_F(PlantingSystemTest, ADropOverATakenPositionGoesToTheFreeOneHintedLast) {
  GameObject* a = MakePlant("A", benchPositions[0]);
  GameObject* b = MakePlant("B", benchPositions[2]);
  PickUp(benchPositions[0]);
  MouseMove(Screen(benchPositions[1]));
  Step();
  MouseMove(Screen(benchPositions[2]));
  Step();
  EXPECT_NE(benchPositions[1]->Find("BenchHint(Clone)"), nullptr) << "the hint stays where it was";
  MouseUp(0, Screen(benchPositions[2]));
  Step();
  EXPECT_EQ(a->transform()->parent(), benchPositions[1]);
  EXPECT_EQ(b->transform()->parent(), benchPositions[2]);
}

TEST_F(PlantingSystemTest, ADropWithNoHintReturnsThePlantWithItsLayer) {
  GameObject* a = PlantFromBench("A", 0);
  a->GetComponent<SpriteRenderer>()->SetSortingOrder(3);
  Drag(field[0], Vector2{960.0f, 20.0f});  // above the board
  EXPECT_EQ(a->transform()->parent(), field[0]);
  EXPECT_EQ(a->transform()->localPosition(), Vector3{});
  EXPECT_EQ(LayerOf(a), "Row1");
  EXPECT_EQ(a->GetComponent<SpriteRenderer>()->sortingOrder(), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Returning to original position because no valid hint found."));
  EXPECT_EQ(Distinct(), 1);
}

TEST_F(PlantingSystemTest, OnlyPlantsOccupyPositions) {
  GameObject* a = PlantFromBench("A", 0);
  ASSERT_NE(field[0]->Find("Dirt(Clone)"), nullptr);
  Drag(field[0], field[1]);  // within the dirt's half second: field[0] holds dirt, no plant
  ASSERT_NE(field[0]->Find("Dirt(Clone)"), nullptr);
  Drag(field[1], field[0]);
  EXPECT_EQ(a->transform()->parent(), field[0]) << "dirt left on a position does not take it";

  // Nor is anything but a plant picked up.
  GameObject* stone = Make("Stone", field[4]->gameObject());
  Drag(field[4], field[5]);
  EXPECT_EQ(stone->transform()->parent(), field[4]);
  EXPECT_FALSE(board->currentFollowingPlant);
}

TEST_F(PlantingSystemTest, APressThatMissedThePlantNeverPicksOneUp) {
  GameObject* a = MakePlant("A", field[1]);
  GameObject* b = MakePlant("B", field[2]);
  // Pressed on A, released off every position.
  MouseDown(0, Screen(field[1]));
  Step();
  MouseUp(0, Vector2{960.0f, 20.0f});
  Step();
  // A later press on empty lawn, held and swept fast over A.
  MouseDown(0, Screen(field[4]));
  Step();
  MouseMove(Screen(field[1]));
  Step();
  MouseMove(Offset(Screen(field[1]), 10.0f));
  Step();
  EXPECT_FALSE(board->currentFollowingPlant);
  // Pressed on A and moved onto B, then along B: A is the plant picked up, never B; dropped over the taken
  // position with no hint shown, it goes home.
  MouseUp(0, Screen(field[4]));
  Step(2);
  MouseDown(0, Screen(field[1]));
  Step();
  for (float dx : {0.0f, 10.0f, 20.0f}) {
    MouseMove(Offset(Screen(field[2]), dx));
    Step();
  }
  EXPECT_EQ(board->currentFollowingPlant.get(), a);
  MouseUp(0, Offset(Screen(field[2]), 20.0f));
  Step();
  EXPECT_EQ(a->transform()->parent(), field[1]);
  EXPECT_EQ(b->transform()->parent(), field[2]);
}

TEST_F(PlantingSystemTest, AControlOverTheBoardTakesThePointer) {
  GameObject* plant = MakePlant("A", field[1]);
  Panel(Screen(field[1]));
  Click(Screen(field[1]));
  EXPECT_FALSE(info->isOpen());
  EXPECT_EQ(field[1]->Find("Arrow(Clone)"), nullptr);
  Drag(field[1], field[2]);
  EXPECT_EQ(plant->transform()->parent(), field[1]) << "a press on the panel picks up nothing below it";
}

TEST_F(PlantingSystemTest, TheArrowFollowsTheBoardChangingUnderAStillMouse) {
  const Vector2 at = Screen(field[1]);
  auto arrowOn = [](const Transform* p) { return p->Find("Arrow(Clone)") != nullptr; };
  MouseMove(at);
  Step();
  EXPECT_FALSE(arrowOn(field[1]));
  GameObject* plant = MakePlant("A", field[1]);
  Step();
  EXPECT_TRUE(arrowOn(field[1])) << "a plant set down under the mouse";
  GameObject* panel = Panel(at);
  Step();
  EXPECT_FALSE(arrowOn(field[1])) << "a panel opened over it";
  panel->SetActive(false);
  Step();
  EXPECT_TRUE(arrowOn(field[1])) << "the panel closed";
  Destroy(plant);
  Step(2);
  EXPECT_FALSE(arrowOn(field[1])) << "the plant gone";
  MakePlant("B", field[4]);
  Step();
  field[4]->SetPosition(field[1]->position());
  Step();
  EXPECT_TRUE(arrowOn(field[4])) << "a position moved under the mouse";
}

TEST_F(PlantingSystemTest, APlantPickedUpOverAFreePositionIsHintedThereBeforeTheMouseMovesOn) {
  field[0]->SetPosition(benchPositions[0]->position());  // overlapping, and earlier in the list
  board->arrowPrefab.Reset();                            // no arrow to take away: nothing on the board changes at the pick-up
  GameObject* plant = MakePlant("A", benchPositions[0]);
  PickUp(benchPositions[0]);
  ASSERT_EQ(board->currentFollowingPlant.get(), plant);
  Step();
  EXPECT_NE(field[0]->Find("Hint(Clone)"), nullptr);
}

TEST_F(PlantingSystemTest, EachGuanmRaisesTheLimitByOne) {
  Add<Guanm>(Make("Crown"));
  Add<Guanm>(Make("Crown"));
  Step();
  EXPECT_EQ(board->gmJiar, 2);
  MakePlant("A", benchPositions[0]);
  PickUp(benchPositions[0]);
  Step();
  EXPECT_EQ(label->text, "种植种类：0/4");
}

TEST_F(PlantingSystemTest, DestroyingAPlantUnregistersItOnlyOffTheBench) {
  GameObject* onField = PlantFromBench("A", 0);
  Ref<GameObject> onBench(MakePlant("A", benchPositions[1]));
  board->DestroyPlant(onBench.get());
  Step();
  EXPECT_FALSE(onBench);
  EXPECT_EQ(board->plantedPlantTypes.at("A"), 1);
  Ref<GameObject> gone(onField);
  board->DestroyPlant(onField);
  Step();
  EXPECT_FALSE(gone);
  EXPECT_TRUE(board->plantedPlantTypes.empty());
  EXPECT_TRUE(board->plantedPlants.empty());
  EXPECT_EQ(bonds->BondLevel("射手"), 0);

  // A plant the scene stood on the field was never counted, so its end lowers no one's count.
  PlantFromBench("A", 2);
  GameObject* standing = MakePlant("A", field[3]);
  board->DestroyPlant(standing);
  Step();
  EXPECT_EQ(board->plantedPlantTypes.at("A"), 1);
  EXPECT_EQ(bonds->BondLevel("射手"), 1);
}

class GameManagerTest : public EngineFixture {};

TEST_F(GameManagerTest, HandsTheBoardToTheDragAndDropSystemOrSaysWhy) {
  auto* hub = Add<GameManager>(Make("GameManager"));
  auto* first = Add<DragAndDropSystem>(Make("Items"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "DragAndDropSystem 或 PlantingSystem 未初始化，请检查相关配置。"));
  EXPECT_FALSE(first->plantingSystem);

  auto* board = Add<PlantingSystem>(Make("Board"));
  hub->plantingSystem.Reset(board);
  // One that wakes once the hub holds the board takes it.
  Destroy(first);
  Step();
  auto* items = Add<DragAndDropSystem>(Make("Items again"));
  EXPECT_EQ(items->plantingSystem.get(), board);
  EXPECT_EQ(PlantingSystem::Instance(), board);
  EXPECT_EQ(GameManager::Instance(), hub);

  GameObject* second = Make("GameManager 2");
  Add<GameManager>(second);
  Ref<GameObject> secondRef(second);
  Step();
  EXPECT_FALSE(secondRef) << "a second game manager removes its object";
  EXPECT_EQ(GameManager::Instance(), hub);
}

}  // namespace
}  // namespace fr::test

namespace fr::test {
namespace {

// One press does one thing: a sun lying over a bench plant takes the press, so the plant is neither
// selected nor picked up, and the sun is collected.
TEST_F(PlantingSystemTest, ASunOverAPlantTakesThePress) {
  GameObject* plant = MakePlant("A", benchPositions[0]);
  GameObject* pickup = Make("Sun");
  pickup->transform()->SetPosition(benchPositions[0]->position());
  Add<SpriteRenderer>(pickup)->SetSortingLayerName("Follow");
  Add<CircleCollider2D>(pickup)->SetRadius(0.35f);
  auto* sun = Add<SunValue>(pickup);
  Step();
  Click(Screen(benchPositions[0]));
  EXPECT_TRUE(sun->collected);
  EXPECT_FALSE(info->isOpen());
  Destroy(pickup);  // as its flight would
  Step();
  // With nothing over it, the same click selects the plant.
  Click(Screen(benchPositions[0]));
  EXPECT_EQ(info->plants.get(), plant->transform());
  EXPECT_TRUE(info->isOpen());
}

}  // namespace
}  // namespace fr::test

namespace fr::test {
namespace {

// Plants a scene sets on the lawn are planted as dragged ones are: registered and counted for bonds.
TEST_F(PlantingSystemTest, PlantsTheSceneSetsOnTheLawnAreRegisteredAndCountForBonds) {
  GameObject* shooter = Make("Shooter template");
  shooter->transform()->SetPosition({0, 100});
  auto* attributes = Add<Plantsx>(shooter);
  attributes->plantCode = "1001";
  attributes->bonds = {"射手"};
  auto* start = Add<StartingPlants>(Make("Start"));
  start->placements = {{Ref<GameObject>(shooter), Ref<Transform>(field[2])}, {Ref<GameObject>(shooter), Ref<Transform>(benchPositions[2])}};
  Step();
  ASSERT_NE(PlantingSystem::PlantOn(field[2]), nullptr);
  ASSERT_NE(PlantingSystem::PlantOn(benchPositions[2]), nullptr);
  EXPECT_EQ(board->plantedPlantTypes.at("1001"), 1) << "the bench plant is not planted";
  EXPECT_EQ(bonds->BondLevel("射手"), 1);
}

}  // namespace
}  // namespace fr::test
