/*
 * Plays the counter bonds through a battle built from the real content, planting cards so that the
 * bonds reach their levels by themselves. Each test then drives one counter by hand, with direct
 * calls to its counting method or to the wearer's attack notice, and steps the world so that the
 * reward, summoned object or text can appear. Steps matter here, because counting takes effect at
 * once while objects come and go on later ticks.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/BattleFixture.h"
#include "board/planting/PlantingSystem.h"
#include "board/shop/PlantsJ.h"
#include "board/sun/SunValueManager.h"
#include "bonds/counters/Jwjb.h"
#include "bonds/counters/Jwxw.h"
#include "bonds/goldlight/BondJg.h"
#include "equipment/DragAndDropSystem.h"
#include "equipment/EquipmentManager.h"
#include "equipment/Item.h"
#include "platform/ui/Graphic.h"

namespace fr::test {
namespace {

// The shipped battle: its gold-light counter with the display in the HUD, and its king-mushroom counters.
class CounterBondsInBattleTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    SunValueManager::Instance()->totalValue = 100;  // refreshes and cards of every tier
  }
  // Counts by the exact object name with "(Clone)" appended, the name an instantiated prefab
  // carries; each comparison adds 0 or 1 to the total.
  static int Copies(const std::string& name) {
    int n = 0;
    for (Transform* t : FindObjectsOfType<Transform>(true)) n += t->gameObject()->name == name + "(Clone)";
    return n;
  }
};

TEST_F(CounterBondsInBattleTest, TheGoldLightDisplayShowsFromLevelTwoAndTheFirstRewardFalls) {
  BondJg* gold = BondJg::Instance();
  ASSERT_NE(gold, nullptr);
  GameObject* display = gold->objectToToggle.get();
  ASSERT_NE(display, nullptr);
  EXPECT_FALSE(display->activeSelf());
  ASSERT_NE(Plant("cards/4001", "/Field/Field 2-3"), nullptr);
  Step();
  EXPECT_FALSE(display->activeSelf()) << "one gold-light kind is level 1";
  ASSERT_NE(Plant("cards/2001", "/Field/Field 3-3"), nullptr);
  Step();
  ASSERT_EQ(gold->goldLevel, 2);
  EXPECT_TRUE(display->activeSelf());
  EXPECT_EQ(gold->suoXu->text, "10");
  // Ten gains meet the first requirement of 10 exactly. The current count shows at once, while the
  // reward and the next requirement, 25, are read only after two steps.
  for (int i = 0; i < 10; ++i) gold->Zengjia();
  EXPECT_EQ(gold->dangQian->text, "10");
  Step(2);
  EXPECT_EQ(Copies("GoldSun"), 1);
  EXPECT_EQ(gold->jiangLi->text, "已获得奖励数：1");
  EXPECT_EQ(gold->suoXu->text, "25");
  EXPECT_GT(gold->newPrefabList.size(), 0u);
  for (const CountPrefabPair& step : gold->prefabList) EXPECT_TRUE(step.prefab) << "every shipped step has its reward";
}

TEST_F(CounterBondsInBattleTest, TheTokenLandsInTheItemAreaAndItsWearerSummonsTheCharmMushroom) {
  GameObject* spray = Plant("cards/1003", "/Field/Field 2-3");
  ASSERT_NE(spray, nullptr);
  ASSERT_NE(Plant("cards/2005", "/Field/Field 3-3"), nullptr);
  ASSERT_NE(Plant("cards/4004", "/Field/Field 4-3"), nullptr);
  // Three different plants bring the bond to level 3, the lowest at which the first token exists.
  Step(2);
  Jwjb* king = Jwjb::Instance();
  ASSERT_NE(king, nullptr);
  ASSERT_EQ(king->kingMushroomBondLevel, 3);
  ASSERT_TRUE(king->kingMushroomTokens[0]);
  Item* token = king->kingMushroomTokens[0]->GetComponent<Item>();
  EXPECT_EQ(token->name, "菌王信物");
  EXPECT_EQ(token->itemID, 499);
  EXPECT_EQ(token->transform()->parent(), GameObject::Find("/ItemCanvas/ItemArea")->transform());
  EXPECT_EQ(token->specialEffect.get(), token->GetComponent<Jwxw>());

  DragAndDropSystem::Instance()->EquipToPlant(spray, token->gameObject());
  ASSERT_TRUE(spray->GetComponent<EquipmentManager>()->IsEquipped(token));
  // No tick passes between the forty attacks, so the counter fills to 40 first and the single step
  // after it makes one mushroom and empties the counter.
  for (int i = 0; i < 40; ++i) spray->GetComponent<EquipmentManager>()->NotifyAllItemsOfAttack();
  Step();
  EXPECT_EQ(Copies("CharmMushroom"), 1);
  EXPECT_EQ(king->charmShroomCount, 0);
  AdvanceSeconds(1.2);
  EXPECT_EQ(Copies("CharmMushroom"), 0) << "it strikes and removes itself";
}

TEST_F(CounterBondsInBattleTest, TheRefreshTicketGivesTwoFreeRefreshesAndGoes) {
  PlantsJ* shop = PlantsJ::Instance();
  // Compared as a difference, so the test does not depend on how many free refreshes the battle
  // starts with.
  const int before = shop->freeD;
  Instantiate(Resources::Load<GameObject>("bonds/RefreshTicket"), Vector3{-1.6f, 5.8f, 0}, 0.0f);
  Step();
  EXPECT_EQ(shop->freeD, before) << "it shows first";
  AdvanceSeconds(1.3);
  EXPECT_EQ(shop->freeD, before + 2);
  EXPECT_EQ(shop->freeCs->text, std::to_string(before + 2));
  EXPECT_EQ(Copies("RefreshTicket"), 0);
}

}  // namespace
}  // namespace fr::test
