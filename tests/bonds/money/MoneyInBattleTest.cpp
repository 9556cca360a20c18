/*
 * Plays one battle from purchase to payout: a marigold bought in the shop is dragged from the
 * bench to the field, a wave is cleared, and the coins it drops fly to the money display. The
 * order matters, because the plant subscribes to its drops only once it stands on the field, and
 * the coins exist only between the glow and their landing. Their worth is therefore summed in
 * flight and compared with the money afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BattleFixture.h"
#include "board/planting/PlantingSystem.h"
#include "board/shop/PlantsJ.h"
#include "bonds/money/Coin.h"
#include "bonds/money/Jinzhanhua.h"
#include "bonds/money/MoneyManager.h"
#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "shared/RunStatistics.h"
#include "waves/ZombieHealth.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

class MoneyInBattleTest : public BattleFixture {};

TEST_F(MoneyInBattleTest, AMarigoldOnTheLawnDropsCoinsAfterAClearedWaveAndTheMoneyDisplayCountsThem) {
  GameObject* display = GameObject::Find("/HUD")->transform()->Find("MoneyDisplay")->gameObject();
  const Text* label = display->transform()->Find("Label")->gameObject()->GetComponent<Text>();
  ASSERT_EQ(MoneyManager::Instance()->moneyText.get(), label);
  EXPECT_FALSE(display->activeSelf()) << "no money bond yet";
  // The coins' target is the middle of the display's coin stack (the HUD counts in design pixels, y up).
  Vector3 corners[4];
  display->transform()->Find("Icon")->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(corners);
  // Corners 0 and 2 are diagonal, so their mean is the centre. World origin sits at (960, 540)
  // with 100 pixels to a unit: a target x of 2 would be expected at 1160.
  EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 960.0f + 100.0f * Coin::kTarget.x, 1.0f);
  EXPECT_NEAR((corners[0].y + corners[2].y) / 2, 540.0f + 100.0f * Coin::kTarget.y, 1.0f);

  // Bought as a player who refreshed until the card showed: it lands on the bench, where it drops nothing.
  StockShopWith("cards/5005");
  Click(ScreenOf("/Shop/I(1)"));
  GameObject* marigold = PlantingSystem::PlantOn(GameObject::Find("/Bench/Bench 1")->transform());
  ASSERT_NE(marigold, nullptr);
  const Jinzhanhua* drops = marigold->GetComponent<Jinzhanhua>();
  Step();
  EXPECT_FALSE(drops->enabled());
  EXPECT_FALSE(drops->subscribed());

  Drag(ScreenOf("/Bench/Bench 1"), ScreenOf("/Field/Field 3-1"));
  Step();
  ASSERT_EQ(PlantingSystem::PlantOn(GameObject::Find("/Field/Field 3-1")->transform()), marigold);
  EXPECT_TRUE(drops->subscribed());
  EXPECT_TRUE(display->activeInHierarchy()) << "the money bond shows its display";
  EXPECT_EQ(label->text, "0");

  // Wave "1-1" cleared the quick way: every zombie it sends falls at once.
  const ZombieSpawner* spawner = ZombieSpawner::Instance();
  // The limit of 3600 frames turns a wave that never clears into a failed assertion instead of an
  // endless loop.
  for (int frame = 0; frame < 60 * 60 && spawner->wavesCleared() == 0; ++frame) {
    for (ZombieHealth* zombie : engine().scene().FindObjectsOfType<ZombieHealth>()) {
      if (zombie->currentHealth > 0) zombie->TakeDamage(100000);
    }
    Step();
  }
  ASSERT_EQ(spawner->wavesCleared(), 1);
  EXPECT_TRUE(engine().scene().FindObjectsOfType<Coin>().empty());
  AdvanceSeconds(1.05);  // the glow
  const std::vector<Coin*> coins = engine().scene().FindObjectsOfType<Coin>();
  ASSERT_EQ(coins.size(), drops->spawnPositions.size()) << "one drop at each drop point";
  int value = 0;
  // Each coin is truncated before adding, so two coins of 1.9 would count as 2, not 3.
  for (const Coin* coin : coins) value += Mathf::TruncToInt(coin->value);
  AdvanceSeconds(0.9);
  for (const Coin* coin : engine().scene().FindObjectsOfType<Coin>()) {
    EXPECT_LT(Vector3::Distance(coin->transform()->position(), Coin::kTarget), 0.01f) << "at the display";
  }
  AdvanceSeconds(0.2);
  EXPECT_TRUE(engine().scene().FindObjectsOfType<Coin>().empty());
  EXPECT_EQ(backend.audio().plays("coin"), static_cast<int>(coins.size())) << "each coin rings as it lands";
  const MoneyManager* money = MoneyManager::Instance();
  // Gift boxes are paid for out of the coins, so their price is added back before comparing with
  // what dropped.
  EXPECT_EQ(money->money + MoneyManager::kGiftBoxPrice * RunStatistics::Current().giftBoxes, value);
  EXPECT_EQ(label->text, std::to_string(money->money));
  // Rules out the empty match in which no money came in and no box was bought.
  EXPECT_GT(money->money + RunStatistics::Current().giftBoxes, 0);
}

}  // namespace
}  // namespace fr::test
