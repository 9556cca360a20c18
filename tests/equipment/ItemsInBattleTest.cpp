#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/planting/PlantingSystem.h"
#include "equipment/DragAndDropSystem.h"
#include "equipment/EnhancementManager.h"
#include "equipment/Item.h"
#include "plants/Plantsx.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "shared/RunStatistics.h"
#include "support/EngineFixture.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

class ItemsInBattleTest : public EngineFixture {
 protected:
};

// A dropped item lands in the item area, a drag by the mouse puts it on a planted pea shooter, and the
// shovel hands it back.
TEST_F(ItemsInBattleTest, AnItemDraggedOntoAPlantRaisesItsAttackAndComesBackWhenItGoes) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  PlantingSystem* board = PlantingSystem::Instance();
  Transform* position = GameObject::Find("/Field/Field 3-2")->transform();
  GameObject* plant = Instantiate(Resources::Load<GameObject>("plants/1001_1"), position->position(), 0.0f, position);
  board->NotifyPlantPlaced(plant, position);
  Item* item = Instantiate(Resources::Load<GameObject>("items/205"), Vector3{5, 0, 0}, 0.0f)->GetComponent<Item>();
  Step(2);
  Transform* area = DragAndDropSystem::Instance()->fallbackUIObject.get();
  ASSERT_EQ(item->transform()->parent(), area);
  const int before = plant->GetComponent<Plantsx>()->attackPower;

  Drag(ScreenOf(item->transform()), ScreenOf(position));
  Step();
  EXPECT_EQ(item->transform()->parent(), plant->transform()->Find(DragAndDropSystem::kHolderPath));
  EXPECT_EQ(plant->GetComponent<Plantsx>()->attackPower, before + 25);
  EXPECT_EQ(RunStatistics::Current().itemsEquipped, 1);
  EXPECT_EQ(board->PlantOn(position), plant) << "the drag was the item's, not the board's";

  board->DestroyPlant(plant);
  Step(2);
  EXPECT_EQ(item->transform()->parent(), area);
  EXPECT_TRUE(item->pointerHandlersOn());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  // The secondary button does not carry items: held on, it would strand one when the next is picked up.
  const Vector2 at = ScreenOf(item->transform());
  MouseMove(at);
  Step();
  MouseDown(1, at);
  Step();
  MouseMove(at + Vector2{40, 40});
  Step();
  EXPECT_FALSE(DragAndDropSystem::Instance()->draggingObject);
  EXPECT_EQ(item->transform()->parent(), area);
}

}  // namespace
}  // namespace fr::test

namespace fr::test {
namespace {

// The shipped crown raises the planting limit once, when a zombie's drop brings it to the player.
TEST_F(ItemsInBattleTest, ADroppedCrownRaisesThePlantingLimitOnce) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  Step();
  PlantingSystem* board = PlantingSystem::Instance();
  const int limit = board->PlantingLimit();
  Instantiate(Resources::Load<GameObject>("items/299"), Vector3{5, 0, 0}, 0.0f);
  Step(30);
  EXPECT_EQ(board->PlantingLimit(), limit + 1);
}

}  // namespace
}  // namespace fr::test

namespace fr::test {
namespace {

// An item dropped where no plant stands goes back into the item area, into the cell after the others,
// not where the drag left it.
TEST_F(ItemsInBattleTest, AnItemDroppedBesideThePlantsGoesBackInLine) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  for (int i = 0; i < 3; ++i) Instantiate(Resources::Load<GameObject>("items/205"), Vector3{5, 0, 0}, 0.0f);
  Step(2);
  Transform* area = DragAndDropSystem::Instance()->fallbackUIObject.get();
  ASSERT_EQ(area->childCount(), 3u);
  Transform* first = area->children().front();
  const Vector3 lastCell = area->children().back()->position();
  Drag(ScreenOf(first), ScreenOf(GameObject::Find("/Field/Field 3-4")->transform()));
  Step(2);
  ASSERT_EQ(first->parent(), area);
  EXPECT_EQ(area->children().back(), first);
  EXPECT_FLOAT_EQ(first->position().x, lastCell.x);
  EXPECT_FLOAT_EQ(first->position().y, lastCell.y);
  EXPECT_LT(area->children()[0]->position().x, area->children()[1]->position().x) << "the others moved up a cell";
  EXPECT_EQ(RunStatistics::Current().itemsEquipped, 0);
}

}  // namespace
}  // namespace fr::test

namespace fr::test {
namespace {

// A control's rectangle in design pixels, top-left origin, whichever canvas it is on.
Rect ScreenRect(const GameObject* object) {
  Vector3 corners[4];
  object->GetComponent<RectTransform>()->GetWorldCorners(corners);
  const bool overlay = object->GetComponentInParent<Canvas>()->renderMode == RenderMode::ScreenSpaceOverlay;
  Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const Vector3& c : corners) {
    const Vector2 at = overlay ? Vector2{c.x, 1080.0f - c.y} : Vector2{960.0f + 100.0f * c.x, 540.0f - 100.0f * c.y};
    lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
    hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 0.01f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

std::vector<const Transform*> Shown(const Transform* area) {
  std::vector<const Transform*> shown;
  for (const Transform* item : area->children()) {
    if (item->gameObject()->activeInHierarchy()) shown.push_back(item);
  }
  return shown;
}

class ManyItemsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Restart(FIVEROWS_CONTENT_DIR);
    ASSERT_TRUE(engine().LoadSceneNow("Battle"));
    Step();
    area = DragAndDropSystem::Instance()->fallbackUIObject.get();
    grid = area->gameObject()->GetComponent<GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
  }
  void Give(int count) {
    const char* kinds[] = {"items/101", "items/205", "items/801"};
    for (int i = 0; i < count; ++i) Instantiate(Resources::Load<GameObject>(kinds[i % 3]), Vector3{5, 0, 0}, 0.0f);
    Step(2);
  }
  void ClickOn(const std::string& path) {
    const Rect r = ScreenRect(GameObject::Find(path));
    Click({r.x + r.width / 2, r.y + r.height / 2});
    Step();
  }
  Transform* area = nullptr;
  GridLayoutGroup* grid = nullptr;
};

// Thirty items: each page shows what fits in the area, the pager's buttons show every item once, and
// the area leaves the taco, the free-refresh badge and "刷新 (D)" clear.
TEST_F(ManyItemsTest, ThirtyItemsStayInTheAreaAndThePagerShowsEachOfThem) {
  Give(30);
  ASSERT_EQ(area->childCount(), 30u);
  const Rect bounds = ScreenRect(area->gameObject());
  GameObject* taco = Instantiate(Resources::Load<GameObject>("ui/Taco"), Vector3{}, 0.0f, GameObject::Find("/HUD")->transform());
  Step();
  const Transform* hud = GameObject::Find("/HUD")->transform();
  for (const char* part : {"ShopControls/FreeRefresh", "ShopControls/Refresh"}) {
    EXPECT_FALSE(Overlap(bounds, ScreenRect(hud->Find(part)->gameObject()))) << part;
  }
  EXPECT_FALSE(Overlap(bounds, ScreenRect(GameObject::Find("/ItemCanvas/ItemPager"))));
  EXPECT_FALSE(Overlap(bounds, ScreenRect(taco)));
  EXPECT_FALSE(Overlap(ScreenRect(GameObject::Find("/ItemCanvas/ItemPager")), ScreenRect(taco)));

  std::set<const Transform*> seen;
  for (int page = 1; page <= 3; ++page) {
    EXPECT_EQ(grid->pageLabel->text, std::to_string(page) + "/3");
    const std::vector<const Transform*> shown = Shown(area);
    EXPECT_EQ(shown.size(), 10u) << "page " << page;
    for (const Transform* item : shown) {
      EXPECT_TRUE(Inside(ScreenRect(item->gameObject()), bounds)) << item->name() << " on page " << page;
      EXPECT_TRUE(seen.insert(item).second) << item->name() << " shown twice";
    }
    ClickOn("/ItemCanvas/ItemPager/Next");
  }
  EXPECT_EQ(seen.size(), 30u);
  EXPECT_FALSE(grid->nextButton->interactable()) << "the last page";
  ClickOn("/ItemCanvas/ItemPager/Previous");
  EXPECT_EQ(grid->pageLabel->text, "2/3");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// An item that comes back from a plant, by the take-off button or with the plant, lands on a page in
// sight, whichever page was open; equipping and taking off keep the count of items.
TEST_F(ManyItemsTest, ReturnedItemsLandInSightAndNoneIsLost) {
  PlantingSystem* board = PlantingSystem::Instance();
  Transform* position = GameObject::Find("/Field/Field 3-2")->transform();
  GameObject* plant = Instantiate(Resources::Load<GameObject>("plants/1001_1"), position->position(), 0.0f, position);
  board->NotifyPlantPlaced(plant, position);
  Give(12);
  ASSERT_EQ(grid->page, 0);
  const Rect bounds = ScreenRect(area->gameObject());
  Transform* holder = plant->transform()->Find(DragAndDropSystem::kHolderPath);

  struct Case {
    const char* what;
    std::function<void()> giveBack;
  };
  const Case cases[] = {
      {"taken off", [&] { DragAndDropSystem::OnItemRemovedFromPlant(plant->transform()); }},
      {"with its plant", [&] { board->DestroyPlant(plant); }},
  };
  for (const Case& c : cases) {
    ClickOn("/ItemCanvas/ItemPager/Previous");  // the first page open: the item comes back as the twelfth
    ASSERT_EQ(grid->page, 0) << c.what;
    Transform* item = const_cast<Transform*>(Shown(area).front());
    Drag(ScreenOf(item), ScreenOf(position));
    Step();
    ASSERT_EQ(item->parent(), holder) << c.what;
    EXPECT_EQ(area->childCount(), 11u) << c.what;
    c.giveBack();
    Step(2);
    ASSERT_EQ(item->parent(), area) << c.what;
    EXPECT_EQ(area->childCount(), 12u) << c.what;
    EXPECT_EQ(grid->page, 1) << c.what;
    EXPECT_TRUE(item->gameObject()->activeInHierarchy()) << c.what << ": its page is shown";
    EXPECT_TRUE(Inside(ScreenRect(item->gameObject()), bounds)) << c.what;
  }
  EXPECT_EQ(RunStatistics::Current().itemsEquipped, 2);
}

}  // namespace
}  // namespace fr::test

namespace fr::test {
namespace {

// The enhancement offer opens while an item is carried: released over a plant the panel hides, the item
// goes back to the item area, as the board refuses its own drags there.
TEST_F(ItemsInBattleTest, AnItemReleasedOverAnOpenPanelGoesBackToTheItemArea) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  Item* item = Instantiate(Resources::Load<GameObject>("items/205"), Vector3{5, 0, 0}, 0.0f)->GetComponent<Item>();
  Step(2);
  Transform* area = DragAndDropSystem::Instance()->fallbackUIObject.get();
  ASSERT_EQ(item->transform()->parent(), area);
  const Vector2 from = ScreenOf(item->transform());
  MouseMove(from);
  Step();
  MouseDown(0, from);
  Step();
  MouseMove(from + Vector2{0, -40});
  Step();
  ASSERT_TRUE(DragAndDropSystem::Instance()->draggingObject);

  ZombieSpawner::Instance()->endOfWaveUI->SetActive(true);
  EnhancementManager::Instance()->OnUIActive(true);
  Step();
  Transform* position = nullptr;
  for (int row = 1; row <= 5 && !position; ++row) {
    for (int column = 1; column <= 9 && !position; ++column) {
      Transform* field = GameObject::Find("/Field/Field " + std::to_string(row) + "-" + std::to_string(column))->transform();
      if (EventSystem::current().RaycastUI(ScreenOf(field), item->transform())) position = field;
    }
  }
  ASSERT_NE(position, nullptr) << "the panel covers some of the lawn";
  GameObject* plant = Instantiate(Resources::Load<GameObject>("plants/1001_1"), position->position(), 0.0f, position);
  PlantingSystem::Instance()->NotifyPlantPlaced(plant, position);
  Step();
  const int before = plant->GetComponent<Plantsx>()->attackPower;

  MouseMove(ScreenOf(position));
  Step();
  MouseUp(0, ScreenOf(position));
  Step(2);
  EXPECT_EQ(item->transform()->parent(), area);
  EXPECT_EQ(plant->GetComponent<Plantsx>()->attackPower, before);
  EXPECT_EQ(RunStatistics::Current().itemsEquipped, 0);
}

}  // namespace
}  // namespace fr::test
