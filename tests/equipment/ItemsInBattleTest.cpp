#include <gtest/gtest.h>

#include "board/PlantingSystem.h"
#include "equipment/DragAndDropSystem.h"
#include "equipment/Item.h"
#include "plants/Plantsx.h"
#include "support/EngineFixture.h"
#include "waves/RunStatistics.h"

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

// An item dropped where no plant stands goes back into the item area's column, in line with the others,
// not where the drag left it.
TEST_F(ItemsInBattleTest, AnItemDroppedBesideThePlantsGoesBackInLine) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  for (int i = 0; i < 3; ++i) Instantiate(Resources::Load<GameObject>("items/205"), Vector3{5, 0, 0}, 0.0f);
  Step(2);
  Transform* area = DragAndDropSystem::Instance()->fallbackUIObject.get();
  ASSERT_EQ(area->childCount(), 3u);
  Transform* top = area->children().front();
  Drag(ScreenOf(top), ScreenOf(GameObject::Find("/Field/Field 3-4")->transform()));
  Step(2);
  ASSERT_EQ(top->parent(), area);
  for (const Transform* item : area->children()) EXPECT_FLOAT_EQ(item->position().x, top->position().x) << item->name();
  EXPECT_EQ(RunStatistics::Current().itemsEquipped, 0);
}

}  // namespace
}  // namespace fr::test
