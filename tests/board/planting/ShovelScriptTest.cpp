/*
 * Drives the shovel through simulated mouse and key input and checks its two states, resting and
 * carried. A click on it, the E key or ToggleDragMode() starts the carrying. A left release over a
 * plant then removes the plant and sends the shovel back, while a release over a free position,
 * off the board or on a control leaves it carried. Tests read the outcome from the board's counts,
 * the blade's sorting layer, the sounds played and the log. A Ref to a plant tests false once that
 * plant is destroyed.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/planting/ShovelScript.h"

namespace fr::test {
namespace {

class ShovelScriptTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    clickClip.path = "shovel";
    removeClip.path = "remove";
    rest = Make("ShovelRest");
    rest->transform()->SetPosition({6, 4});
    shovel = MakeShovel(rest, board);
    Step();
  }

  // Either argument may be null, which the last test uses to get a shovel with no place to return
  // to and no board. The script receives the clips by address, so they are fixture members and not
  // locals here.
  ShovelScript* MakeShovel(GameObject* restingPlace, PlantingSystem* planting) {
    GameObject* s = Make("Shovel");
    Add<BoxCollider2D>(s)->SetSize({1, 1});
    Add<SpriteRenderer>(Make("Blade", s))->SetSortingLayerName("card");
    auto* script = Add<ShovelScript>(s);
    script->initialPositionPrefab.Reset(restingPlace);
    script->plantingSystem.Reset(planting);
    script->shovelClickSound = &clickClip;
    script->removePlantSound = &removeClip;
    return script;
  }

  void PressE() { TapKey(KeyCode::E); }

  std::string BladeLayer() const { return shovel->transform()->Find("Blade")->GetComponent<SpriteRenderer>()->sortingLayerName(); }
  bool AtRest() const { return shovel->transform()->position() == rest->transform()->position() && !shovel->isDragging; }
  int Played(const char* clip) { return backend.audio().plays(clip); }

  AudioClip clickClip, removeClip;
  GameObject* rest = nullptr;
  ShovelScript* shovel = nullptr;
};

TEST_F(ShovelScriptTest, AClickPicksItUpAndAReleaseOverABenchPlantRemovesIt) {
  EXPECT_TRUE(AtRest());
  // The resting place is at (6, 4). With 100 pixels per unit, the world origin at (960, 540) and
  // screen y growing downwards, that is pixel (1560, 140).
  const Vector2 restScreen{960.0f + 600.0f, 540.0f - 400.0f};
  Click(restScreen);
  EXPECT_TRUE(shovel->isDragging) << "the release of the picking click removes nothing";
  EXPECT_EQ(BladeLayer(), "Follow");
  EXPECT_EQ(Played("shovel"), 1);

  Ref<GameObject> plant(MakePlant("A", benchPositions[2]));
  const int sunBefore = sun->totalValue;
  Click(Screen(benchPositions[2]));
  EXPECT_FALSE(plant);
  EXPECT_EQ(Played("remove"), 1);
  EXPECT_EQ(sun->totalValue, sunBefore) << "the shovel pays nothing back";
  EXPECT_TRUE(AtRest());
  EXPECT_EQ(BladeLayer(), "card");
}

TEST_F(ShovelScriptTest, MissesKeepDragModeAndEOrTheRightButtonPutItBack) {
  GameObject* plant = MakePlant("A", field[0]);
  MouseMove(Screen(field[0]));
  PressE();
  ASSERT_TRUE(shovel->isDragging);
  EXPECT_EQ(shovel->transform()->position(), field[0]->position()) << "it jumps to the mouse";
  for (Vector2 miss : {Screen(field[3]), Vector2{960.0f, 1070.0f}}) {  // an empty position, off the board
    Click(miss);
    EXPECT_TRUE(shovel->isDragging);
  }
  // The pointer is over the plant on purpose: a release of button 1 must put the shovel back
  // without removing what lies under it.
  Click(Screen(field[0]), 1);
  EXPECT_TRUE(AtRest()) << "a right-button release puts it back";
  PressE();
  EXPECT_TRUE(shovel->isDragging);
  PressE();
  EXPECT_TRUE(AtRest());
  EXPECT_EQ(plant->transform()->parent(), field[0]) << "nothing was removed";
  EXPECT_EQ(Played("remove"), 0);
}

TEST_F(ShovelScriptTest, AReleaseOnAControlRemovesNothing) {
  GameObject* plant = MakePlant("A", field[1]);
  // The panel covers the plant on screen, so the release goes to the control and drag mode
  // outlasts it.
  Panel(Screen(field[1]));
  shovel->ToggleDragMode();
  Click(Screen(field[1]));
  EXPECT_EQ(plant->transform()->parent(), field[1]);
  EXPECT_TRUE(shovel->isDragging);
}

TEST_F(ShovelScriptTest, RemovingAFieldPlantTakesItOffTheCountAndItsBonds) {
  Ref<GameObject> plant(PlantFromBench("A", 0));
  shovel->ToggleDragMode();
  Click(Screen(field[0]));
  EXPECT_FALSE(plant);
  // The type's entry disappears with its last plant; a count left at zero would fail here.
  EXPECT_TRUE(board->plantedPlantTypes.empty());
  EXPECT_EQ(bonds->BondLevel("射手"), 0);
  EXPECT_TRUE(AtRest());
}

TEST_F(ShovelScriptTest, APressOnTheCarriedShovelTogglesOnlyOverItsRestingPlace) {
  Ref<GameObject> plant(MakePlant("A", field[1]));
  shovel->ToggleDragMode();
  MouseMove(Screen(field[1]));
  Step();
  MouseDown(0, Screen(field[1]));
  shovel->OnMouseDown();  // the press, had it landed on the shovel under the pointer
  Step();
  // The press came away from the resting place, so it must not end the carrying; otherwise the
  // release below would remove nothing.
  EXPECT_TRUE(shovel->isDragging);
  MouseUp(0, Screen(field[1]));
  Step();
  EXPECT_FALSE(plant) << "the release still reaches the plant";

  shovel->ToggleDragMode();
  const Vector2 offBoard{960.0f, 20.0f};
  Click(offBoard);
  EXPECT_TRUE(shovel->isDragging);
  Click({960.0f + 600.0f, 540.0f - 400.0f});
  EXPECT_TRUE(AtRest()) << "a click on the resting place puts it back";
}

TEST_F(ShovelScriptTest, OneReleaseNeverBothDropsAndRemovesAPlant) {
  // Shovel carried: a drag from the bench to the lawn picks nothing up; the release is the shovel's.
  Ref<GameObject> benchPlant(MakePlant("A", benchPositions[0]));
  shovel->ToggleDragMode();
  Drag(benchPositions[0], field[0]);
  ASSERT_TRUE(benchPlant);
  EXPECT_EQ(benchPlant->transform()->parent(), benchPositions[0]);
  EXPECT_TRUE(board->plantedPlantTypes.empty());
  EXPECT_TRUE(shovel->isDragging) << "released over a free position, the shovel removed nothing";
  Ref<GameObject> lawnPlant(MakePlant("B", field[1]));
  // The drag starts on the bench plant but, with the shovel in hand, only the place of release
  // matters: "B" goes and "A" keeps its position.
  Drag(benchPositions[0], field[1]);
  EXPECT_FALSE(lawnPlant) << "released over a plant, the shovel removes that one";
  ASSERT_TRUE(benchPlant);
  EXPECT_EQ(benchPlant->transform()->parent(), benchPositions[0]);
  EXPECT_TRUE(AtRest());

  // Plant carried: E does not pick the shovel up, and the drop keeps the plant.
  PickUp(benchPositions[0]);
  ASSERT_EQ(board->currentFollowingPlant.get(), benchPlant.get());
  PressE();
  EXPECT_FALSE(shovel->isDragging);
  MouseMove(Screen(field[2]));
  Step();
  MouseUp(0, Screen(field[2]));
  Step();
  ASSERT_TRUE(benchPlant);
  EXPECT_EQ(benchPlant->transform()->parent(), field[2]);
  EXPECT_EQ(board->plantedPlantTypes.at("A"), 1);
  // The one sound belongs to the removal of "B" above; dropping "A" adds none.
  EXPECT_EQ(Played("remove"), 1);
}

TEST_F(ShovelScriptTest, MissingRestingPlaceOrBoardAreReported) {
  ShovelScript* loose = MakeShovel(nullptr, nullptr);
  // Kept apart from the fixture's shovel, which rests at (6, 4) and takes no part in this test.
  loose->transform()->SetPosition({-6, 4});
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "没有设置初始位置预制体，请在Inspector中指定一个预制体。"));
  GameObject* plant = MakePlant("A", benchPositions[0]);
  loose->ToggleDragMode();
  Click(Screen(benchPositions[0]));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PlantingSystem 实例未初始化。"));
  EXPECT_EQ(plant->transform()->parent(), benchPositions[0]) << "nothing removed without a board";
  EXPECT_FALSE(loose->isDragging);
  // It started at y = 4 and was carried to the clicked bench position near y = -2, so it stays
  // where the carrying ended.
  EXPECT_NEAR(loose->transform()->position().y, -2.0f, 0.5f) << "no resting place to go back to";
}

}  // namespace
}  // namespace fr::test
