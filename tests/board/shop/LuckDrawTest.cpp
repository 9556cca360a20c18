/*
 * Checks the supply panel's draw from its odds up to the real battle. The LuckOdds tests feed
 * fixed rolls to the static functions of RefreshHandler and need no scene. LuckDrawTest builds a
 * small panel by hand and follows one cycle: activating the panel raises the luck and starts a
 * free draw, a refresh replaces what is shown for one sun, collecting moves it to the bench, and
 * closing removes the rest. Draws take half a second, so results are read only after time has been
 * advanced. LuckDrawBattleTest repeats the cycle with the game's own content and mouse clicks, and
 * checks the tooltips.
 */
#include <algorithm>
#include <tuple>

#include "app/InvariantChecker.h"
#include "board/BoardFixture.h"
#include "board/planting/Guanm.h"
#include "board/shop/RefreshHandler.h"
#include "equipment/DragAndDropSystem.h"
#include "equipment/Item.h"
#include "platform/content/Resources.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "presentation/info/UIManager.h"
#include "shared/RunStatistics.h"
#include "waves/OpenHouse.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

// A supply panel with three plant places and one item place on the small board: plant templates "A"
// (level 1) and "B" (level 2, no collider), and a crown item (level 1).
class LuckDrawTest : public BoardFixture {
 protected:
  void SetUp() override {
    // The two renderers have different layers and orders (3 and 7), so a collect that gave both
    // the same values back would be noticed.
    files.Write("templates/A.json", R"({"name": "A", "components": [
        {"type": "SpriteRenderer", "sortingLayer": "Plant-0", "sortingOrder": 3},
        {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Plantsx", "plantCode": "1001"}],
      "children": [{"name": "Shadow", "components": [{"type": "SpriteRenderer", "sortingLayer": "Row1", "sortingOrder": 7}]}]})");
    files.Write("templates/B.json",
                R"({"name": "B", "components": [{"type": "SpriteRenderer"}, {"type": "Plantsx", "plantCode": "2001"}]})");
    files.Write("templates/Crown.json", R"({"name": "Crown", "layer": "UI", "components": [
        {"type": "RectTransform", "sizeDelta": [40, 40]}, {"type": "Image"}, {"type": "Guanm"}]})");
    BoardFixture::SetUp();
    GameObject* canvas = Make("Canvas");
    Add<RectTransform>(canvas);
    Add<Canvas>(canvas);
    items = Make("Items", canvas);
    Add<RectTransform>(items);
    panel = Make("Supply");
    // Inactive before the handler is added: activating the panel counts as an opening and starts a
    // draw, which must wait until the places, buttons and prefab lists below are set.
    panel->SetActive(false);
    draw = Add<RefreshHandler>(panel);
    for (int i = 0; i < kPlaces; ++i) {
      GameObject* point = Make("Plant " + std::to_string(i + 1), panel);
      // The places stand at x -4, -1 and 2, all at y 3; their distinct positions let a test tell
      // which place a plant is on.
      point->transform()->SetPosition({-4.0f + 3.0f * i, 3.0f});
      draw->spawnPointsPlants.emplace_back(point->transform());
    }
    GameObject* itemPoint = Make("Item", items);
    Add<RectTransform>(itemPoint);
    draw->spawnPointsEquipments.emplace_back(itemPoint->transform());
    draw->middleUI.Reset(items->transform());
    draw->activeObject.Reset(Make("Drawing", panel));
    draw->inactiveObject.Reset(Make("Drawn", panel));
    refresh = Add<Button>(Make("Refresh", panel));
    collect = Add<Button>(Make("Collect", panel));
    draw->refreshButton.Reset(refresh);
    draw->collectButton.Reset(collect);
    Stock({"A"});
    sun->totalValue = 5;
    log.Clear();
  }

  // Replaces both stocks, so a test may call it again before opening the panel. Without equipment
  // the item stock is a single level 1 with an empty list.
  void Stock(std::vector<const char*> plants, std::vector<const char*> equipment = {}) {
    auto levels = [](const std::vector<const char*>& names) {
      LevelPrefabs level{1, {}};
      for (const char* name : names) level.prefabs.emplace_back(Resources::Load<GameObject>(name));
      return std::vector<LevelPrefabs>{level};
    };
    draw->plantLevels = levels(plants);
    draw->equipmentLevels = levels(equipment);
    // Luck 1 with only level 1 stocked leaves places empty: every level draws the same list here.
    for (int level = 2; level <= RefreshHandler::kPlantLevels; ++level) {
      draw->plantLevels.push_back({level, draw->plantLevels.front().prefabs});
    }
  }

  // Opens the panel and waits until its free draw is laid out.
  void OpenAndDraw() {
    panel->SetActive(true);
    // Slightly longer than the half second a draw takes, so the draw has ended and the refresh
    // button works again.
    AdvanceSeconds(0.6);
  }
  int PlantsInScene() const { return static_cast<int>(FindObjectsOfType<Plantsx>().size()); }
  int Sun() const { return sun->totalValue; }

  static constexpr int kPlaces = 3;
  GameObject* panel = nullptr;
  GameObject* items = nullptr;
  RefreshHandler* draw = nullptr;
  Button* refresh = nullptr;
  Button* collect = nullptr;
};

// Shares are added up from level 1 until the sum reaches r. With luck 5 and r 0.35 the sums 0.11,
// 0.22 and 0.34 fall short and 0.78 is enough, so the level is 4.
TEST(LuckOdds, PlantLevelsAtTheBoundariesOfEachRow) {
  // {luck, r, level}: a level is taken while r <= its probability; a luck outside 1..5 uses row 1.
  const std::tuple<int, float, int> cases[] = {
      {1, 0.0f, 1},  {1, 0.55f, 1}, {1, 0.56f, 2}, {1, 0.88f, 2}, {1, 0.9f, 3},  {1, 0.99f, 3}, {2, 0.33f, 1},
      {2, 0.34f, 2}, {2, 0.68f, 3}, {3, 0.11f, 1}, {3, 0.12f, 2}, {3, 0.78f, 3}, {3, 0.79f, 4}, {3, 0.99f, 4},
      {4, 0.9f, 5},  {5, 0.22f, 2}, {5, 0.35f, 4}, {5, 0.79f, 5}, {0, 0.9f, 3},  {6, 0.9f, 3},  {-2, 0.6f, 2},
  };
  for (const auto& [luck, r, level] : cases) {
    EXPECT_EQ(RefreshHandler::PlantLevelFor(luck, r), level) << "luck " << luck << ", r " << r;
  }
  // The loop includes r = 1.0, the top of the range, which must not slip past level 3 into the
  // levels without a share.
  for (int step = 0; step <= 1000; ++step) {
    EXPECT_LE(RefreshHandler::PlantLevelFor(1, step / 1000.0f), 3) << "luck 1 never draws level 4 or 5";
  }
  // Were this a reference to the table, changing it here would alter the odds of every later draw.
  auto row = RefreshHandler::GetPlantProbabilitiesByLuck(5);
  row[4] = 1.0f;
  EXPECT_FLOAT_EQ(RefreshHandler::GetPlantProbabilitiesByLuck(5)[4], 0.22f) << "each call hands out a copy";
}

TEST(LuckOdds, EveryRowGivesEachLevelItsShare) {
  const float rows[][RefreshHandler::kPlantLevels] = {
      {0.55f, 0.34f, 0.11f, 0.0f, 0.0f},   {0.33f, 0.34f, 0.33f, 0.0f, 0.0f},   {0.11f, 0.22f, 0.45f, 0.22f, 0.0f},
      {0.11f, 0.11f, 0.34f, 0.33f, 0.11f}, {0.11f, 0.11f, 0.12f, 0.44f, 0.22f},
  };
  for (int luck = 1; luck <= RefreshHandler::kLuckLevels; ++luck) {
    const float* row = rows[luck - 1];
    const auto odds = RefreshHandler::GetPlantProbabilitiesByLuck(luck);
    // Lower end of the current level's stretch. For luck 3, level 2 runs from 0.11 to 0.33 and is
    // probed at 0.111 and 0.329, far enough inside that float rounding of the sums does not
    // matter.
    float from = 0.0f;
    for (int level = 1; level <= RefreshHandler::kPlantLevels; ++level) {
      const float share = row[level - 1];
      EXPECT_FLOAT_EQ(odds[static_cast<std::size_t>(level - 1)], share) << "luck " << luck << ", level " << level;
      // In these rows the zero shares come last, where the sum already stands at 1, so a probe
      // would fall outside [0, 1].
      if (share == 0.0f) continue;
      // Just inside both ends of the level's stretch of [0, 1].
      EXPECT_EQ(RefreshHandler::PlantLevelFor(luck, from + 0.001f), level) << "luck " << luck << " from " << from;
      EXPECT_EQ(RefreshHandler::PlantLevelFor(luck, from + share - 0.001f), level) << "luck " << luck << " to " << from + share;
      from += share;
    }
  }
}

TEST(LuckOdds, ItemLevelsAtTheirBoundaries) {
  // Unlike the plant odds, a roll exactly on a bound belongs to the next level: 0.9 gives level 2
  // and 0.999 gives level 3.
  const std::pair<float, int> cases[] = {{0.0f, 1}, {0.8999f, 1}, {0.9f, 2}, {0.998f, 2}, {0.999f, 3}, {1.0f, 3}};
  for (const auto& [r, level] : cases) EXPECT_EQ(RefreshHandler::EquipmentLevelFor(r), level) << r;
}

TEST_F(LuckDrawTest, EachOpeningRaisesTheLuckUpToFiveAndDrawsForFree) {
  // Seven openings give luck 1, 2, 3, 4, 5, 5, 5: the last two show that the cap holds and that a
  // draw still follows.
  for (int opening = 1; opening <= 7; ++opening) {
    OpenAndDraw();
    EXPECT_EQ(draw->luckLevel, std::min(opening, 5));
    EXPECT_EQ(static_cast<int>(draw->currentPlants.size()), kPlaces);
    // Only a change from inactive to active counts as an opening, so the panel has to close in
    // each round.
    panel->SetActive(false);
  }
  EXPECT_EQ(Sun(), 5);
  // Values set directly are clamped to 1..5 too: -3 and 0 become 1, and 9 becomes 5.
  const std::pair<int, int> set[] = {{-3, 1}, {0, 1}, {3, 3}, {9, 5}};
  for (const auto& [asked, got] : set) {
    draw->SetLuckLevel(asked);
    EXPECT_EQ(draw->luckLevel, got);
  }
}

TEST_F(LuckDrawTest, ADrawShowsInertEnlargedCopiesAndARedrawCostsOneSun) {
  panel->SetActive(true);
  // One step starts the draw but is far shorter than its half second, so the checks below see the
  // running state.
  Step();
  EXPECT_TRUE(draw->activeObject->activeSelf());
  EXPECT_FALSE(draw->inactiveObject->activeSelf());
  EXPECT_FALSE(refresh->interactable()) << "not clickable while the draw runs";
  EXPECT_TRUE(draw->currentPlants.empty());
  AdvanceSeconds(0.6);
  EXPECT_TRUE(refresh->interactable());
  EXPECT_FALSE(draw->activeObject->activeSelf());
  EXPECT_TRUE(draw->inactiveObject->activeSelf());
  ASSERT_EQ(static_cast<int>(draw->currentPlants.size()), kPlaces);
  for (int i = 0; i < kPlaces; ++i) {
    GameObject* plant = draw->currentPlants[static_cast<std::size_t>(i)].get();
    // Shown plants are not children of the panel, so hiding the panel does not hide them; the
    // handler has to remove them itself.
    EXPECT_EQ(plant->transform()->parent(), nullptr);
    EXPECT_EQ(plant->transform()->position(), draw->spawnPointsPlants[static_cast<std::size_t>(i)]->position());
    EXPECT_FLOAT_EQ(plant->transform()->localScale().x, 1.2f);
    EXPECT_FALSE(plant->GetComponent<Collider2D>()->enabled());
    // Passing true includes inactive children, so the Shadow renderer is checked as well as the
    // plant's own.
    for (const auto* r : plant->GetComponentsInChildren<SpriteRenderer>(true)) {
      EXPECT_EQ(r->sortingLayerName(), "Follow");
      EXPECT_EQ(r->sortingOrder(), 0);
    }
  }
  InvariantChecker checker(engine());
  EXPECT_EQ(checker.Check(1), "") << "plants on show are no plants of the board";

  // Exactly one redraw can be paid: the first click takes the total to 0 and the second has to be
  // refused.
  sun->totalValue = 1;
  // A copy, because the redraw refills currentPlants. A Ref tests false once its object is
  // destroyed, which is how the old plants are checked below.
  const std::vector<Ref<GameObject>> first = draw->currentPlants;
  refresh->onClick.Invoke();
  EXPECT_EQ(Sun(), 0);
  AdvanceSeconds(0.6);
  for (const Ref<GameObject>& old : first) EXPECT_FALSE(old) << "the redraw removed the old draw";
  EXPECT_EQ(PlantsInScene(), kPlaces);
  refresh->onClick.Invoke();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "分数为0，无法刷新！"));
  EXPECT_FALSE(draw->IsRedrawing());
}

TEST_F(LuckDrawTest, OnlyATotalThatPaysRedraws) {
  // {sun, redraws}: a negative total is no free redraw.
  const std::pair<int, bool> cases[] = {{-3, false}, {0, false}, {1, true}, {2, true}};
  // Each round opens the panel afresh, and its free draw has ended before the total is set, so a
  // refusal can come only from the total.
  for (const auto& [total, redraws] : cases) {
    OpenAndDraw();
    sun->totalValue = total;
    log.Clear();
    draw->OnRefreshClicked();
    EXPECT_EQ(draw->IsRedrawing(), redraws) << total;
    EXPECT_EQ(Sun(), redraws ? total - 1 : total) << total;
    EXPECT_EQ(log.Contains(LogLevel::Info, "分数为0，无法刷新！"), !redraws) << total;
    // The paying rounds close the panel in mid-redraw. The next opening must not find that redraw
    // still running, or its refresh would be ignored.
    panel->SetActive(false);
  }
}

TEST_F(LuckDrawTest, ARefreshDuringADrawNeitherPaysNorDoublesAPlace) {
  panel->SetActive(true);
  Step();
  draw->OnRefreshClicked();  // within the free draw's half second
  EXPECT_EQ(Sun(), 5);
  AdvanceSeconds(0.3);
  draw->OnRefreshClicked();
  AdvanceSeconds(0.6);
  EXPECT_EQ(PlantsInScene(), kPlaces);
  // The total alone could hide two plants on one place and none on another, so each place is
  // counted separately.
  for (const Ref<Transform>& point : draw->spawnPointsPlants) {
    const int here = static_cast<int>(std::count_if(draw->currentPlants.begin(), draw->currentPlants.end(), [&](const Ref<GameObject>& p) {
      return p->transform()->position() == point->position();
    }));
    EXPECT_EQ(here, 1);
  }
}

TEST_F(LuckDrawTest, CollectedPlantsGoToTheBenchAndStayThroughLaterDraws) {
  Stock({"A", "B"});
  // The difference is compared, not the absolute number, so whatever was counted before the
  // collect does not matter.
  const int setBefore = RunStatistics::Current().plantsSet;
  OpenAndDraw();
  // Collecting empties currentPlants, so the drawn plants are remembered here in the order of
  // their places.
  const std::vector<Ref<GameObject>> drawn = draw->currentPlants;
  collect->onClick.Invoke();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Collect button clicked."));
  EXPECT_TRUE(draw->currentPlants.empty());
  ASSERT_EQ(draw->collectedPlants.size(), drawn.size());
  for (int i = 0; i < kPlaces; ++i) {
    GameObject* plant = drawn[static_cast<std::size_t>(i)].get();
    // The bench starts empty, so plant i lands on position i.
    EXPECT_EQ(PlantingSystem::PlantOn(benchPositions[static_cast<std::size_t>(i)]), plant);
    EXPECT_FLOAT_EQ(plant->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Restoring original scale for " + plant->name));
    // Only A has a collider. The draw is random, so a run may see either branch or both; B's
    // missing collider must cause a warning but not stop its collection.
    if (auto* collider = plant->GetComponent<Collider2D>()) {
      EXPECT_TRUE(collider->enabled());
      EXPECT_TRUE(log.Contains(LogLevel::Info, "Enabling collider for " + plant->name));
      EXPECT_EQ(plant->GetComponent<SpriteRenderer>()->sortingLayerName(), "Plant-0");
      // The draw set both renderers to order 0, so getting 3 and 7 back requires the old value of
      // each renderer to have been kept.
      EXPECT_EQ(plant->GetComponent<SpriteRenderer>()->sortingOrder(), 3);
      EXPECT_EQ(plant->transform()->Find("Shadow")->GetComponent<SpriteRenderer>()->sortingOrder(), 7);
    } else {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, plant->name + " does not have a Collider2D component."));
    }
  }
  EXPECT_EQ(RunStatistics::Current().plantsSet, setBefore + kPlaces);
  InvariantChecker checker(engine());
  EXPECT_EQ(checker.Check(1), "");

  log.Clear();
  collect->onClick.Invoke();
  EXPECT_EQ(draw->collectedPlants.size(), drawn.size()) << "a second collect finds nothing new";
  EXPECT_EQ(RunStatistics::Current().plantsSet, setBefore + kPlaces);
  draw->OnRefreshClicked();
  AdvanceSeconds(0.6);
  for (const Ref<GameObject>& plant : drawn) EXPECT_TRUE(plant) << "a redraw leaves collected plants alone";
  // Three plants on the bench and three newly drawn ones, six in all.
  EXPECT_EQ(PlantsInScene(), 2 * kPlaces);
}

TEST_F(LuckDrawTest, WhatTheBenchCannotHoldStaysOnShow) {
  // One bench position stays free, so of the three drawn plants one is collected and two remain in
  // currentPlants.
  for (int i = 0; i < kPositions - 1; ++i) MakePlant("9" + std::to_string(i), benchPositions[static_cast<std::size_t>(i)]);
  OpenAndDraw();
  collect->onClick.Invoke();
  EXPECT_EQ(draw->collectedPlants.size(), 1u);
  EXPECT_EQ(static_cast<int>(draw->currentPlants.size()), kPlaces - 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "没有可用的位置来放置新的植物。"));
}

TEST_F(LuckDrawTest, ClosingThePanelRemovesWhatWasNotCollected) {
  Stock({"A"}, {"Crown"});
  OpenAndDraw();
  ASSERT_EQ(draw->currentEquipments.size(), 1u);
  const std::vector<Ref<GameObject>> shown = draw->currentPlants;
  Ref<GameObject> item = draw->currentEquipments.front();
  // Items hang under the canvas, outside the panel, so closing the panel has to remove them
  // explicitly, just like the plants.
  EXPECT_EQ(item->transform()->parent(), items->transform());
  panel->SetActive(false);
  Step();
  for (const Ref<GameObject>& plant : shown) EXPECT_FALSE(plant);
  EXPECT_FALSE(item);
  EXPECT_EQ(PlantsInScene(), 0);
  EXPECT_TRUE(refresh->interactable());
}

TEST_F(LuckDrawTest, ACrownRaisesTheLimitOnceAndOnlyWhenCollected) {
  Stock({"A"}, {"Crown"});
  OpenAndDraw();
  // Several frames pass, time enough for an enabled crown to take effect; at 0 the limit shows
  // that a crown on show is inactive.
  Step(3);
  EXPECT_EQ(board->gmJiar, 0) << "a crown on show raises nothing";
  draw->OnRefreshClicked();  // the shown crown goes, a new one is shown
  AdvanceSeconds(0.6);
  EXPECT_EQ(board->gmJiar, 0);
  Ref<GameObject> crown = draw->currentEquipments.front();
  collect->onClick.Invoke();
  Step(3);
  EXPECT_EQ(board->gmJiar, 1);
  EXPECT_TRUE(crown->GetComponent<Guanm>()->enabled());
  // A second collect and then closing the panel are the two ways the crown could be counted again
  // or removed; neither may happen.
  collect->onClick.Invoke();
  panel->SetActive(false);
  Step(3);
  EXPECT_TRUE(crown) << "a collected item stays";
  EXPECT_EQ(board->gmJiar, 1);
}

// Plays the battle with the game's own content instead of a hand-built panel, so positions, sizes
// and wiring in that content are checked too.
class LuckDrawBattleTest : public EngineFixture {
 protected:
  // The real battle up to the taco after "1-4", clicked: the supply panel is open and has drawn.
  RefreshHandler* OpenTheSupplyPanel() {
    Restart(FIVEROWS_CONTENT_DIR);
    // Each stage that is not reached returns null, and the tests stop on that before using the
    // panel.
    if (!engine().LoadSceneNow("Battle")) return nullptr;
    OpenTheHouse();
    ZombieSpawner* spawner = ZombieSpawner::Instance();
    if (!StepUntil([&] { return spawner->endOfWaveUI->activeSelf(); }, 600)) return nullptr;
    Click({960, 600});
    if (!StepUntil([&] { return static_cast<bool>(spawner->tacoInstance); }, 600)) return nullptr;
    Click({1800, 750});
    // A click that misses the taco leaves the shop closed, which is caught here and not later as
    // an empty draw.
    if (!spawner->isShopOpen) return nullptr;
    AdvanceSeconds(0.6);
    return spawner->shopUI->GetComponent<RefreshHandler>();
  }
};

// The real battle: the taco after "1-4" opens the supply panel, which draws four plants; collecting puts
// them on the bench.
TEST_F(LuckDrawBattleTest, TheTacosPanelDrawsAndCollectsOntoTheBench) {
  RefreshHandler* draw = OpenTheSupplyPanel();
  ASSERT_NE(draw, nullptr);
  ZombieSpawner* spawner = ZombieSpawner::Instance();
  EXPECT_EQ(draw->luckLevel, 1);
  const std::vector<Ref<GameObject>> drawn = draw->currentPlants;
  ASSERT_EQ(drawn.size(), 4u);
  for (const Ref<GameObject>& plant : drawn) EXPECT_LE(plant->GetComponent<Plantsx>()->plantCode[0], '3') << "luck 1 draws tiers 1 to 3";
  for (const Ref<GameObject>& item : draw->currentEquipments) {
    EXPECT_EQ(item->GetComponent<RectTransform>()->size(), (Vector2{100, 100})) << item->name << " is shown at its draw size";
    const Vector3 at = item->transform()->position();
    // The item's position is in screen pixels here, so it is compared directly with the 1920 by
    // 1080 screen.
    EXPECT_TRUE(at.x > 0 && at.x < 1920 && at.y > 0 && at.y < 1080) << item->name << " is shown on the screen, at " << at.x << ", " << at.y;
  }
  InvariantChecker checker(engine());
  EXPECT_EQ(checker.Check(1), "");
  Click({1260, 600});  // "领取"
  for (int i = 0; i < 4; ++i) {
    const std::string place = "/Bench/Bench " + std::to_string(i + 1);
    EXPECT_EQ(PlantingSystem::PlantOn(GameObject::Find(place)->transform()), drawn[static_cast<std::size_t>(i)].get()) << place;
  }
  // The drawn items were collected with the plants: each is usable, in the item area.
  Step();
  ASSERT_EQ(draw->collectedEquipments.size(), 3u);
  for (const Ref<GameObject>& item : draw->collectedEquipments) {
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->GetComponent<Item>()->enabled()) << item->name;
    EXPECT_EQ(item->transform()->parent(), DragAndDropSystem::Instance()->fallbackUIObject.get()) << item->name;
    // One template's size is the measure for all three items; the 100 by 100 of the draw must not
    // remain after collecting.
    EXPECT_EQ(item->GetComponent<RectTransform>()->sizeDelta(),
              Resources::Load<GameObject>("items/205")->GetComponent<RectTransform>()->sizeDelta())
        << item->name << " has its own size back";
  }
  Click({960, 600});  // "收下"
  EXPECT_FALSE(spawner->isShopOpen);
  // Some frames run after closing, so that faults in the clean-up show in the invariants or the
  // error log.
  Step(30);
  EXPECT_EQ(checker.Check(2), "");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The supply panel explains itself on hover: a shown item with its own tooltip, "收下" and "领取" with
// what each does; the tooltip goes with the pointer, and with the panel that "收下" closes under it.
TEST_F(LuckDrawBattleTest, TheSupplyPanelsItemsAndButtonsShowTooltips) {
  RefreshHandler* draw = OpenTheSupplyPanel();
  ASSERT_NE(draw, nullptr);
  ZombieSpawner* spawner = ZombieSpawner::Instance();
  ASSERT_FALSE(draw->currentEquipments.empty());
  UIManager* tooltips = UIManager::Instance();
  // Moves the pointer, lets one step update the tooltip and returns "name|description", or an
  // empty string when no tooltip is visible.
  const auto hover = [&](Vector2 at) {
    MouseMove(at);
    Step();
    return tooltips->tooltipUI->activeSelf() ? tooltips->tooltipNameText->text + "|" + tooltips->tooltipDescriptionText->text : "";
  };
  const Item* shown = draw->currentEquipments.front()->GetComponent<Item>();
  const Vector3 at = shown->transform()->position();  // the HUD is an overlay: pixels, y up
  const UIManager::Tooltip& own = tooltips->itemTooltips.at(shown->itemID);
  // Positions count y upwards but the mouse counts it downwards, hence 1080 - y: an item at y 800
  // is hovered at 280.
  EXPECT_EQ(hover({at.x, 1080 - at.y}), own.name + "|" + own.description);
  EXPECT_EQ(tooltips->tooltipSpecialEffectText->text, own.specialEffect);
  EXPECT_EQ(hover({1260, 600}), "领取|把展示的植物放上备战席，\n物品放进物品栏");
  // The buttons have no special effect, so the text of the item hovered before must be cleared,
  // not left standing.
  EXPECT_EQ(tooltips->tooltipSpecialEffectText->text, "");
  EXPECT_EQ(hover({960, 600}), "收下|关闭面板，放弃未领取的植物和物品");
  EXPECT_EQ(hover({960, 300}), "") << "off the buttons";
  // The tooltip was just hidden, so it is brought back here; otherwise the check after the click
  // would pass without the panel closing it.
  EXPECT_EQ(hover({960, 600}), "收下|关闭面板，放弃未领取的植物和物品");
  Click({960, 600});
  EXPECT_FALSE(spawner->isShopOpen);
  EXPECT_FALSE(tooltips->tooltipUI->activeSelf()) << "the tooltip went with the panel";
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace fr::test
