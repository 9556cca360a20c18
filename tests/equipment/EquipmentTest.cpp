/*
 * Checks what happens to a plant's numbers, its bonds and the items themselves when equipment goes
 * on, is refused or comes off. Most tests equip through `EquipToPlant`, then compare the plant's
 * attributes, its `PlantHealth`, the bond registry and the item's parent; the last one goes
 * through the drag calls instead. Items come off through `OnItemRemovedFromPlant` or with the
 * plant's end, and both paths should leave them loose in the item area. Bond levels move for
 * plants the board was told about, so the choice between `Planted` and `Wearer` decides what a
 * level check can see. A `Step()` follows a destruction before its result is checked.
 */
#include <gtest/gtest.h>

#include <functional>

#include "equipment/CountingEffect.h"
#include "equipment/EquipmentFixture.h"
#include "shared/RunStatistics.h"

namespace fr::test {

class EquipmentTest : public EquipmentFixture {};

using ShooterEffect = TestBondEffect<"TestBondSs">;

TEST_F(EquipmentTest, APlantHoldsThreeItemsAndAFourthGoesBackUnchanged) {
  GameObject* plant = Wearer("1001", field[0]);
  std::vector<Item*> worn;
  for (int i = 0; i < 3; ++i) {
    worn.push_back(MakeItem({.attackPower = 5}));
    Equip(plant, worn.back());
  }
  // The plant starts at 10 attack, so three items of 5 give 10 + 3 * 5 = 25. The same 25 after the
  // fourth item shows that the refused one added nothing, where a leak would read 30.
  EXPECT_EQ(Attributes(plant)->attackPower, 25);
  EXPECT_EQ(Holder(plant)->children().size(), 3u);
  EXPECT_EQ(Attributes(plant)->GetEquippedItems().size(), 3u);
  // A worn item has its pointer handlers off; `Loose` later expects them on again, so this flag is
  // half of what tells a worn item from a returned one.
  EXPECT_FALSE(worn[0]->pointerHandlersOn());
  EXPECT_EQ(RunStatistics::Current().itemsEquipped, 3);
  Item* fourth = MakeItem({.attackPower = 5});
  Equip(plant, fourth);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The maximum number of equipment (3) has been reached."));
  EXPECT_TRUE(Loose(fourth));
  EXPECT_EQ(Attributes(plant)->attackPower, 25);
  EXPECT_FALSE(Attributes(plant)->IsItemEquipped(fourth));
}

// Every refusal leaves the plant as it was and the item loose in the item area.
TEST_F(EquipmentTest, RefusalsChangeNothingAndReturnTheItem) {
  struct Case {
    const char* what;
    std::vector<std::string> plantBonds;
    const char* itemName;
    const char* itemBond;
    // Null where the item itself is the reason for refusal and the plant is left complete.
    std::function<void(GameObject*)> spoil;  // what the plant lacks
    LogLevel level;
    const char* message;
  };
  // The last row puts an emblem on a plant without bonds, so the bond conflict cannot refuse it
  // first. If the bond joined before the missing record was noticed, the comparison of `bonds`
  // below would catch it.
  const std::vector<Case> cases = {
      {"token without the mushroom bond",
       {"射手"},
       "菌王信物",
       "",
       nullptr,
       LogLevel::Warning,
       "无法将 菌王信物 装备到没有菌王羁绊的植物上"},
      {"emblem of a bond it has",
       {"射手"},
       "射手纹章",
       "射手",
       nullptr,
       LogLevel::Warning,
       "The bond name of this item conflicts with the plant's bonds."},
      {"no holder",
       {},
       "Item",
       "",
       [](GameObject* p) { Destroy(p->transform()->Find("Zbl")->gameObject()); },
       LogLevel::Error,
       "zbl not found under Zbl on the plant."},
      {"no equipment record",
       {},
       "射手纹章",
       "射手",
       [](GameObject* p) { Destroy(p->GetComponent<EquipmentManager>()); },
       LogLevel::Error,
       "No EquipmentManager found on this plant."},
  };
  int column = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The plants stay standing between cases, so each takes the next field position. After the
    // four cases `column` is 4, and the two later plants use positions 4 and 5.
    GameObject* plant = Wearer("1001", field[column++], c.plantBonds);
    if (c.spoil) {
      c.spoil(plant);
      // The removed holder or component has to be gone before equipping, or the plant would still
      // count as complete.
      Step();
    }
    // Both bonuses are set so that a half-applied item shows up: attack would read 15 instead of
    // 10, health 150 instead of 100.
    Item* item = MakeItem({.health = 50, .attackPower = 5, .bond = c.itemBond}, c.itemName);
    // Clears what building the plant and item may have logged, so the message checked next comes
    // from `Equip`.
    log.Clear();
    Equip(plant, item);
    EXPECT_TRUE(log.Contains(c.level, c.message));
    EXPECT_TRUE(Loose(item));
    EXPECT_EQ(Attributes(plant)->attackPower, 10);
    EXPECT_EQ(Attributes(plant)->health, 100);
    EXPECT_EQ(plant->GetComponent<PlantHealth>()->maxHealth, 100);
    EXPECT_EQ(Attributes(plant)->bonds, c.plantBonds);
    EXPECT_TRUE(Attributes(plant)->GetEquippedItems().empty());
    EXPECT_EQ(items->draggingObject.get(), nullptr);
  }
  // An object without an item, and a plant object without attributes: nothing moves but the object.
  GameObject* bare = Make("Bare", area);
  GameObject* plant = Wearer("1001", field[column]);
  items->EquipToPlant(plant, bare);
  EXPECT_EQ(bare->transform()->parent(), area->transform());
  EXPECT_EQ(Holder(plant)->children().size(), 0u);
  Item* item = MakeItem({.attackPower = 5});
  items->EquipToPlant(Make("NotAPlant"), item->gameObject());
  EXPECT_TRUE(Loose(item));
  // The token is the mushroom plants' own.
  GameObject* mushroom = Wearer("4001", field[column + 1], {"菌王"});
  Item* token = MakeItem({}, "菌王信物");
  Equip(mushroom, token);
  EXPECT_TRUE(Attributes(mushroom)->IsItemEquipped(token));
}

TEST_F(EquipmentTest, TakingItemsOffGivesBackExactlyWhatTheyAdded) {
  // Planted with no bonds, so the emblem is the sole source of "射手" and the level goes from 0 to 1
  // and back.
  GameObject* plant = Planted("3001", 0, {});
  Plantsx* a = Attributes(plant);
  auto* health = plant->GetComponent<PlantHealth>();
  health->TakeDamage(50);  // 50 of 100: the fraction is kept both ways
  Item* first = MakeItem({.health = 100, .attackPower = 7, .attackSpeed = 0.3f, .criticalRate = 0.05f, .criticalDamage = 0.5f});
  Item* emblem = MakeItem({.attackPower = 3, .bond = "射手"}, "射手纹章");
  Equip(plant, first);
  Equip(plant, emblem);
  // 10 + 7 + 3 = 20: bonuses of several items add up, and an emblem can carry numbers as well as a
  // bond.
  EXPECT_EQ(a->attackPower, 20);
  EXPECT_FLOAT_EQ(a->baseSpeed, 1.3f);
  EXPECT_FLOAT_EQ(a->criticalRate, 0.15f);
  EXPECT_FLOAT_EQ(a->criticalDamageMultiplier, 2.5f);
  EXPECT_EQ(a->health, 200);
  EXPECT_EQ(health->maxHealth, 200);
  // The maximum doubles from 100 to 200 and the half-full plant stays half full, so 50 becomes
  // 100. Taking the item off runs the same ratio backwards, to 50 of 100.
  EXPECT_EQ(health->currentHealth, 100);
  EXPECT_EQ(a->bonds, std::vector<std::string>{"射手"});
  EXPECT_EQ(Level("射手"), 1);
  ASSERT_NE(plant->GetComponent<ShooterEffect>(), nullptr);

  // One call with the plant's transform takes off both items.
  DragAndDropSystem::OnItemRemovedFromPlant(plant->transform());
  Step();
  EXPECT_EQ(a->attackPower, 10);
  EXPECT_FLOAT_EQ(a->baseSpeed, 1.0f);
  EXPECT_FLOAT_EQ(a->criticalRate, 0.1f);
  EXPECT_FLOAT_EQ(a->criticalDamageMultiplier, 2.0f);
  EXPECT_EQ(a->health, 100);
  EXPECT_EQ(health->maxHealth, 100);
  EXPECT_EQ(health->currentHealth, 50);
  EXPECT_TRUE(a->bonds.empty());
  EXPECT_EQ(Level("射手"), 0);
  EXPECT_EQ(plant->GetComponent<ShooterEffect>(), nullptr);
  EXPECT_TRUE(Loose(first));
  EXPECT_TRUE(Loose(emblem));
  EXPECT_TRUE(a->GetEquippedItems().empty());
  EXPECT_TRUE(plant->GetComponent<EquipmentManager>()->equippedItems.empty());
}

TEST_F(EquipmentTest, EmblemsCountOnTheLawnOncePerCodeAndNotOnTheBench) {
  // On the bench: the plant carries the bond, the count does not.
  GameObject* benched = Wearer("3001", benchPositions[0], {});
  Equip(benched, MakeItem({.bond = "射手"}, "射手纹章"));
  EXPECT_EQ(Attributes(benched)->bonds, std::vector<std::string>{"射手"});
  EXPECT_EQ(Level("射手"), 0);

  // On the lawn: the first carrier of a code raises the level, a second of the same code does not, and
  // still gets the bond's level rather than the 1 it started with.
  GameObject* other = Planted("1001", 0, {"射手"});
  GameObject* nut = Planted("3001", 1, {});
  Equip(nut, MakeItem({.bond = "射手"}, "射手纹章"));
  // Two codes carry the bond, 1001 by itself and 3001 through the emblem, which makes level 2.
  EXPECT_EQ(Level("射手"), 2);
  GameObject* secondNut = Planted("3001", 2, {});
  Equip(secondNut, MakeItem({.bond = "射手"}, "射手纹章"));
  EXPECT_EQ(Level("射手"), 2);
  // The registry counts carriers per code while the level counts codes. The 2 here lets one nut
  // leave without dropping the bond for the other.
  EXPECT_EQ(bonds->bondSources["射手"]["3001"], 2);
  ASSERT_NE(secondNut->GetComponent<ShooterEffect>(), nullptr);
  EXPECT_EQ(secondNut->GetComponent<ShooterEffect>()->level, 2);

  // A plant's own bonds are taken back before the emblem joins: they count once, not twice.
  Equip(other, MakeItem({.bond = "肉盾"}, "肉盾纹章"));
  // Equipping an emblem registers the plant's bonds anew; without the removal first, this count
  // would be 2 and would outlive the plant.
  EXPECT_EQ(bonds->bondSources["射手"]["1001"], 1);
  for (GameObject* p : {other, nut, secondNut}) board->DestroyPlant(p);
  Step();
  EXPECT_EQ(Level("射手"), 0);
  EXPECT_TRUE(bonds->bondSources["射手"].empty());
}

// Death, the board's removals (sale, shovel, merge all go through DestroyPlant) and the take-off button.
TEST_F(EquipmentTest, ItemsComeBackHoweverThePlantEnds) {
  struct Case {
    const char* how;
    bool onBench;
    std::function<void(GameObject*)> end;
  };
  const std::vector<Case> cases = {
      {"eaten", false, [](GameObject* p) { p->GetComponent<PlantHealth>()->TakeDamage(10000); }},
      {"removed from the lawn", false, [this](GameObject* p) { board->DestroyPlant(p); }},
      {"removed from the bench", true, [this](GameObject* p) { board->DestroyPlant(p); }},
  };
  int column = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    GameObject* plant = c.onBench ? Wearer("1001", benchPositions[column]) : Planted("1001", column);
    ++column;
    // One plain item and one emblem, so the return is checked for an item with a bond too.
    Item* pair[] = {MakeItem({.attackPower = 1}), MakeItem({.bond = "肉盾"}, "肉盾纹章")};
    for (Item* item : pair) Equip(plant, item);
    // Tells whether the plant is really gone; the raw pointer must not be used after `c.end` and
    // the step.
    const Ref<GameObject> watched(plant);
    c.end(plant);
    Step();
    EXPECT_FALSE(watched);
    for (Item* item : pair) {
      EXPECT_TRUE(Loose(item));
      // The item's reference to its own object has to survive the plant, since the same pair is
      // equipped again below.
      EXPECT_TRUE(item->ItemObject);
    }
    EXPECT_EQ(Level("射手"), 0);
    // And they can go on another plant (one the board never planted: it stays out of the count).
    GameObject* next = Wearer("1002", field[6]);
    for (Item* item : pair) Equip(next, item);
    EXPECT_EQ(Attributes(next)->GetEquippedItems().size(), 2u);
    // Frees position 6 for the next case.
    board->DestroyPlant(next);
    Step();
  }
}

TEST_F(EquipmentTest, TheBoardRemovesAPlantWithoutTheItemSystem) {
  GameObject* plant = Planted("1001", 0);
  EXPECT_EQ(Level("射手"), 1);
  // `items` must not be used from here on, so this test equips nothing afterwards.
  Destroy(items);
  Step();
  ASSERT_EQ(DragAndDropSystem::Instance(), nullptr);
  board->DestroyPlant(plant);
  Step();
  EXPECT_TRUE(FindObjectsOfType<Plantsx>().empty());
  EXPECT_TRUE(board->plantedPlants.empty());
  EXPECT_EQ(Level("射手"), 0);
}

TEST_F(EquipmentTest, TakingHealthOffKeepsTheMaximumPositiveAndAboveTheHealth) {
  struct Case {
    int damageFirst;  // before the item
    int maxLoss;      // what else took maximum away while it was worn
    int bonus;
  };
  // With 100 health to start, the third row gives 100 + 50 - 120 = 30, and taking off 50 would
  // leave -20 without a floor; the fourth starts from a maximum of 1. The fifth gives 600 - 90 =
  // 510 and ends at 10, still positive, so there the bound on current health is what matters. The
  // checks are bounds, not exact values.
  for (const Case& c : {Case{0, 0, 50}, Case{30, 0, 50}, Case{0, 120, 50}, Case{0, 149, 50}, Case{0, 90, 500}}) {
    SCOPED_TRACE(testing::Message() << c.damageFirst << " " << c.maxLoss << " " << c.bonus);
    GameObject* plant = Wearer("1001", field[0]);
    auto* health = plant->GetComponent<PlantHealth>();
    health->TakeDamage(c.damageFirst);
    Equip(plant, MakeItem({.health = c.bonus}));
    // Lowers the maximum behind the item's back, so subtracting the bonus no longer leads back to
    // the starting value.
    health->UpdateMaxHealth(health->maxHealth - c.maxLoss);
    DragAndDropSystem::OnItemRemovedFromPlant(plant->transform());
    EXPECT_GE(health->maxHealth, 1);
    EXPECT_LE(health->currentHealth, health->maxHealth);
    EXPECT_GE(Attributes(plant)->health, 1);
    board->DestroyPlant(plant);
    Step();
  }
}

TEST_F(EquipmentTest, AttacksReachEveryWornItemsEffect) {
  GameObject* plant = Wearer("1001", field[0]);
  std::vector<CountingEffect*> effects;
  for (int i = 0; i < 2; ++i) {
    Item* item = MakeItem({});
    effects.push_back(Add<CountingEffect>(item->gameObject()));
    item->specialEffect.Reset(effects.back());
    Equip(plant, item);
  }
  // A worn item without an effect: the notification has to pass over it.
  Item* plain = MakeItem({});
  Equip(plant, plain);
  plant->GetComponent<EquipmentManager>()->NotifyAllItemsOfAttack();
  plant->GetComponent<EquipmentManager>()->NotifyAllItemsOfAttack();
  for (CountingEffect* effect : effects) {
    // Joining is counted once per equip, attacks once per notification, hence 1 and 2.
    EXPECT_EQ(effect->joined, 1);
    EXPECT_EQ(effect->attacks, 2);
  }
}

// By the mouse: a drop on a position with a plant equips it, anywhere else returns the item.
TEST_F(EquipmentTest, ADropEquipsThePlantUnderTheMouseOrReturnsTheItem) {
  Make("Dirt", field[0]->gameObject());  // left from an earlier planting, ahead of the plant
  GameObject* plant = Wearer("1001", field[0]);
  Make("Hint", field[1]->gameObject());  // a position whose only child is no plant
  Item* item = MakeItem({.attackPower = 4});
  for (Vector2 miss : {Screen(field[1]), Vector2{960, 100}}) {
    items->StartDragging(item->gameObject());
    MouseMove(miss);
    // Lets the new mouse position be taken in before the drag reads it.
    Step();
    items->DraggingUpdate();
    EXPECT_EQ(item->transform()->parent()->gameObject()->name, "TopUI");
    items->StopDragging();
    // Back in the area with its handlers on, the item can be picked up again by the next round.
    EXPECT_TRUE(Loose(item));
  }
  items->StartDragging(item->gameObject());
  MouseMove(Screen(field[0]));
  Step();
  items->StopDragging();
  // "Dirt" is the position's first child, so the plant has to be found by what it is and not by
  // its place among the children.
  EXPECT_EQ(item->transform()->parent(), Holder(plant));
  EXPECT_EQ(Attributes(plant)->attackPower, 14);
}

}  // namespace fr::test
