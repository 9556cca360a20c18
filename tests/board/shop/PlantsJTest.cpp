#include <gtest/gtest.h>

#include <set>

#include "board/BoardFixture.h"
#include "board/shop/FreeD.h"
#include "board/shop/FreeDgl.h"
#include "board/shop/PlantsJ.h"
#include "board/shop/SuijiCard.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Selectable.h"
#include "shared/RunStatistics.h"

namespace fr::test {
namespace {

// The board fixture with a shop: five slots in a row at y -4, one card template per tier (tier n costs
// n sun and buys the plant of index n - 1), a free-refresh badge, its count and the keep toggle.
class PlantsJTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    refuseClip.path = "refuse";
    for (int i = 0; i < PlantsJ::kSlots; ++i) Make("I(" + std::to_string(i + 1) + ")")->transform()->SetPosition({-4.0f + 2.0f * i, -4.0f});
    for (int tier = 1; tier <= PlantsJ::kTiers; ++tier) {
      GameObject* plant = Make("Plant template " + std::to_string(tier));
      auto* attributes = Add<Plantsx>(plant);
      attributes->plantname = "P" + std::to_string(tier) + "_1";
      attributes->plantCode = "P" + std::to_string(tier);
      bench->oneStarPlantPrefabs.emplace_back(plant);
      cards.push_back(Card(tier, tier - 1));
    }
    badge = Make("Shuaxin");
    price = Make("Price");
    count = Add<Text>(Make("FreeCount"));
    keep = Add<Toggle>(Make("Keep"));
    sun->totalValue = 10;
  }

  GameObject* Card(int tier, int plantIndex) {
    GameObject* c = Make("Card tier " + std::to_string(tier));
    c->transform()->SetPosition({0, 100});  // a template, out of sight
    Add<BoxCollider2D>(c)->SetSize({1.5f, 1.5f});
    Add<SpriteRenderer>(c)->SetSortingLayerName("card");
    auto* card = Add<SuijiCard>(c);
    card->needSun = tier;
    card->plantIndex = plantIndex;
    card->baZe = &refuseClip;
    card->ui_cardGray.Reset(Make("Gray", c));
    return c;
  }

  // The shop, started with the given cards in each tier's list (all five tiers by default).
  PlantsJ* OpenShop(std::vector<int> tiers = {1, 2, 3, 4, 5}) {
    shop = Add<PlantsJ>(Make("Shop"));
    shop->sunValueManager.Reset(sun);
    std::vector<Ref<GameObject>>* lists[] = {&shop->prefabList1f, &shop->prefabList2f, &shop->prefabList3f, &shop->prefabList4f,
                                             &shop->prefabList5f};
    for (int tier : tiers) lists[tier - 1]->emplace_back(cards[static_cast<std::size_t>(tier - 1)]);
    shop->Shuaxin.Reset(badge);
    shop->refreshPrice.Reset(price);
    shop->freeCs.Reset(count);
    shop->toggle.Reset(keep);
    Step();
    return shop;
  }

  std::vector<const GameObject*> Shown() const {
    std::vector<const GameObject*> shown;
    for (const Ref<GameObject>& c : shop->spawnedPrefabs) shown.push_back(c && !c->destroyPending() ? c.get() : nullptr);
    return shown;
  }
  static Vector2 ScreenAt(const GameObject* o) {
    const Vector3 w = o->transform()->position();
    return {960.0f + 100.0f * w.x, 540.0f - 100.0f * w.y};
  }
  int Played(const char* clip) { return backend.audio().plays(clip); }
  void PressD() { TapKey(KeyCode::D); }

  AudioClip refuseClip;
  std::vector<GameObject*> cards;
  GameObject* badge = nullptr;
  GameObject* price = nullptr;
  Text* count = nullptr;
  Toggle* keep = nullptr;
  PlantsJ* shop = nullptr;
};

TEST(PlantsJTierTest, TheLevelsOddsPickTheTier) {
  struct Case {
    int level;
    float r;
    int tier;
  };
  const Case cases[] = {
      {2, 0.0f, 1},   {2, 99.9f, 1}, {2, 100.0f, 1},                                                // only tier 1, even at r = 100
      {3, 74.9f, 1},  {3, 75.0f, 2}, {3, 100.0f, 2}, {5, 97.9f, 3}, {5, 98.0f, 4}, {5, 100.0f, 4},  // tier 5 has no odds at level 5
      {7, 98.5f, 4},  {7, 99.0f, 5}, {7, 100.0f, 5}, {10, 4.9f, 1}, {10, 5.0f, 2}, {10, 74.9f, 4},
      {10, 75.0f, 5}, {1, 50.0f, 0}, {11, 50.0f, 0}, {0, 0.0f, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PlantsJ::TierFor(c.level, c.r), c.tier) << "level " << c.level << ", r " << c.r;
}

TEST(PlantsJTierTest, EveryLevelsBoundsSplitTheTiers) {
  // Cumulative bounds in percent for tiers 1..5 at levels 2..10: just below a bound draws that tier,
  // at the bound the next tier with odds.
  const int bounds[][PlantsJ::kTiers] = {
      {100, 100, 100, 100, 100}, {75, 100, 100, 100, 100}, {55, 85, 100, 100, 100}, {45, 78, 98, 100, 100}, {30, 70, 95, 100, 100},
      {19, 49, 89, 99, 100},     {18, 38, 68, 93, 100},    {10, 30, 55, 90, 100},   {5, 15, 35, 75, 100},
  };
  for (int level = 2; level <= 10; ++level) {
    const int* row = bounds[level - 2];
    for (int tier = 1; tier <= PlantsJ::kTiers; ++tier) {
      const int below = tier == 1 ? 0 : row[tier - 2];
      if (row[tier - 1] == below) continue;  // no odds for this tier
      EXPECT_EQ(PlantsJ::TierFor(level, static_cast<float>(below)), tier) << "level " << level << " from " << below;
      EXPECT_EQ(PlantsJ::TierFor(level, static_cast<float>(row[tier - 1]) - 0.01f), tier)
          << "level " << level << " below " << row[tier - 1];
    }
  }
}

TEST_F(PlantsJTest, FiveCardsAtStartAndOnlyTierOneAtLevelTwo) {
  OpenShop();
  const auto shown = Shown();
  ASSERT_EQ(shown.size(), 5u);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    ASSERT_NE(shown[i], nullptr);
    EXPECT_EQ(shown[i]->GetComponent<SuijiCard>()->needSun, 1);
    EXPECT_EQ(shown[i]->transform()->position(), GameObject::Find("I(" + std::to_string(i + 1) + ")")->transform()->position());
  }
  EXPECT_FALSE(badge->activeSelf()) << "no free refresh banked";
  EXPECT_EQ(count->text, "0");
}

TEST_F(PlantsJTest, RefreshesPayWithFreeRefreshesFirstThenTwoSun) {
  struct Case {
    const char* what;
    int freeD, sun;
    bool refreshes;
    int freeAfter, sunAfter;
    bool badgeAfter;
  };
  const Case cases[] = {
      {"three free refreshes and no sun", 3, 0, true, 2, 0, true},
      {"the last free refresh hides the badge", 1, 5, true, 0, 5, false},
      {"exactly two sun", 0, 2, true, 0, 0, false},
      {"one sun: nothing happens", 0, 1, false, 0, 1, false},
  };
  OpenShop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shop->freeD = 0;
    shop->AddFreeRefreshes(c.freeD);
    sun->totalValue = c.sun;
    const auto before = Shown();
    PressD();
    AdvanceSeconds(0.1);
    EXPECT_EQ(Shown() != before, c.refreshes);
    EXPECT_EQ(shop->freeD, c.freeAfter);
    EXPECT_EQ(sun->totalValue, c.sunAfter);
    EXPECT_EQ(badge->activeSelf(), c.badgeAfter);
    EXPECT_EQ(price->activeSelf(), !c.badgeAfter) << "the sun price shows only when the next refresh costs it";
    EXPECT_EQ(count->text, std::to_string(c.freeAfter));
  }
}

TEST_F(PlantsJTest, ALuckyRefreshEarnsAFreeOneOnlyWhenSwitchedOn) {
  OpenShop();
  sun->totalValue = 100;
  shop->freeRefreshProbability = 1.0f;
  shop->OnButtonClick();
  EXPECT_EQ(shop->freeD, 0) << "the chance is off";

  GameObject* control = Make("Luck");
  auto* luck = Add<FreeDgl>(control);
  luck->qiYong = true;
  luck->gaiLv = 1.0f;
  luck->Gailui();
  shop->OnButtonClick();
  EXPECT_EQ(shop->freeD, 1);
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "🎉 抽卡获得一次免费刷新！"));
  shop->HandleWaveStart();
  EXPECT_EQ(shop->freeD, 1) << "the refresh of a cleared wave never earns one";

  Add<FreeD>(control)->FreeDpai();
  EXPECT_EQ(shop->freeD, 9);
  EXPECT_EQ(count->text, "9");
}

TEST_F(PlantsJTest, TheKeepToggleKeepsTheShopThroughAClearedWave) {
  OpenShop();
  Click(ScreenAt(Shown()[2]));  // one card bought: its slot stays empty
  ASSERT_EQ(Shown()[2], nullptr);
  keep->SetIsOn(true);
  EXPECT_TRUE(shop->isToggleOn);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Toggle is ON"));
  const auto kept = Shown();
  shop->HandleWaveStart();
  EXPECT_EQ(Shown(), kept);
  keep->SetIsOn(false);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Toggle is OFF"));
  shop->HandleWaveStart();
  Step();
  for (const GameObject* c : Shown()) {
    EXPECT_NE(c, nullptr) << "all five slots filled anew";
    EXPECT_TRUE(std::find(kept.begin(), kept.end(), c) == kept.end() || c == nullptr);
  }
  EXPECT_EQ(sun->totalValue, 9) << "only the purchase cost anything";
}

TEST_F(PlantsJTest, ALevelOutsideTheTableOrAnEmptyListDrawsNothing) {
  OpenShop({1});
  sun->currentLevel = 1;
  const auto before = Shown();
  shop->OnButtonClick();
  shop->HandleWaveStart();
  EXPECT_EQ(Shown(), before) << "no card is created or removed";
  EXPECT_EQ(sun->totalValue, 10) << "and no sun is taken";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid level value: 1"));
  EXPECT_EQ(shop->GetRandomPrefab(), nullptr);

  // Level 3 draws tier 2 a quarter of the time; its list is empty here.
  sun->currentLevel = 3;
  log.Clear();
  for (int i = 0; i < 40; ++i) shop->GetRandomPrefab();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Card list of tier 2 is empty."));
}

TEST_F(PlantsJTest, ACardIsGreyUntilAffordableAndABuyLandsOnTheFirstFreeBenchPosition) {
  cards[0]->GetComponent<SuijiCard>()->needSun = 3;
  OpenShop({1});  // every card costs 3
  sun->totalValue = 2;
  Step();
  SuijiCard* card = Shown()[0]->GetComponent<SuijiCard>();
  EXPECT_EQ(card->sjcardState, SuijiCard::SjCardState::WaitingSun);
  EXPECT_TRUE(card->ui_cardGray->activeSelf());
  Click(ScreenAt(card->gameObject()));
  EXPECT_EQ(Played("refuse"), 1) << "a grey card refuses";
  EXPECT_NE(Shown()[0], nullptr);

  sun->totalValue = 3;
  Step();
  EXPECT_EQ(card->sjcardState, SuijiCard::SjCardState::Ready);
  EXPECT_FALSE(card->ui_cardGray->activeSelf());
  MakePlant("Z", benchPositions[0]);
  Click(ScreenAt(card->gameObject()));
  AdvanceSeconds(0.6);
  EXPECT_EQ(Shown()[0], nullptr) << "the bought card leaves its slot";
  const GameObject* bought = PlantingSystem::PlantOn(benchPositions[1]);
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->GetComponent<Plantsx>()->plantname, "P1_1");
  EXPECT_EQ(sun->totalValue, 0);
  EXPECT_EQ(Played("plant"), 1) << "with the planting sound";
  EXPECT_EQ(RunStatistics::Current().plantsBought, 1);

  // A full bench refuses and keeps both the sun and the card.
  for (Transform* p : benchPositions) {
    if (!PlantingSystem::PlantOn(p)) MakePlant("Z", p);
  }
  sun->totalValue = 10;
  Step();
  GameObject* next = const_cast<GameObject*>(Shown()[1]);
  Click(ScreenAt(next));
  EXPECT_EQ(Played("refuse"), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "没有可用的位置来放置新的植物。"));
  EXPECT_EQ(sun->totalValue, 10);
  EXPECT_EQ(Shown()[1], next);
}

TEST_F(PlantsJTest, APressThatAnotherWorldObjectTakesBuysNothing) {
  OpenShop();
  const GameObject* card = Shown()[0];
  // Something drawn above the card (a sun falling past it) takes the press.
  GameObject* above = Make("Above");
  above->transform()->SetPosition(card->transform()->position());
  Add<BoxCollider2D>(above)->SetSize({0.5f, 0.5f});
  Add<SpriteRenderer>(above)->SetSortingLayerName("Follow");
  Step();
  Click(ScreenAt(card));
  EXPECT_EQ(Shown()[0], card);
  EXPECT_EQ(sun->totalValue, 10);
  Destroy(above);
  Step();
  Click(ScreenAt(card));
  EXPECT_EQ(Shown()[0], nullptr);
}

// A press meant for a card that a cleared wave just replaced must not buy the card in its place: those
// cards ignore presses for a moment of real time, greyed and clearing meanwhile; cards the player asked
// for (D) take presses at once.
TEST_F(PlantsJTest, CardsAClearedWaveBringsIgnorePressesForAMomentOfRealTime) {
  struct Case {
    const char* what;
    bool cleared;  // else D
    float timeScale;
    double wait;  // real seconds before the click
    bool bought;
  };
  const Case cases[] = {
      {"at once after a cleared wave", true, 1.0f, 0.0, false},
      {"late in the hold", true, 1.0f, 0.3, false},
      {"after the hold", true, 1.0f, 0.45, true},
      {"late in the hold at double speed", true, 2.0f, 0.3, false},
      {"after the hold at quarter speed", true, 0.25f, 0.45, true},
      {"at once after D", false, 1.0f, 0.0, true},
  };
  OpenShop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sun->totalValue = 10;
    Time::SetTimeScale(c.timeScale);
    if (c.cleared) {
      shop->HandleWaveStart();
    } else {
      PressD();
    }
    Step(1 + static_cast<int>(c.wait / kFrame));
    const GameObject* card = Shown()[0];
    ASSERT_NE(card, nullptr);
    const auto* sale = card->GetComponent<SuijiCard>();
    EXPECT_EQ(sale->ui_cardGray->activeSelf(), !c.bought) << "a held card shows its mask though it is affordable";
    const int before = sun->totalValue;
    const int price = sale->needSun;  // a bought card is gone after the click
    Click(ScreenAt(card));
    EXPECT_EQ(Shown()[0] == nullptr, c.bought);
    EXPECT_EQ(sun->totalValue, c.bought ? before - price : before);
  }
  EXPECT_EQ(Played("refuse"), 0) << "a held card is not refused, only not yet pressable";
  Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace fr::test

namespace fr::test {
namespace {

class ShippedShopTest : public EngineFixture {};

// Every shipped card list holds cards, one per plant kind; a card of tier n costs n sun and buys the
// one-star plant of a code whose first digit is n.
TEST_F(ShippedShopTest, EveryTierListSellsItsOwnPlantsAtItsPrice) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  const PlantsJ* shop = PlantsJ::Instance();
  const SjplantManager* bench = SjplantManager::Instance();
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(bench, nullptr);
  const std::vector<Ref<GameObject>>* lists[] = {&shop->prefabList1f, &shop->prefabList2f, &shop->prefabList3f, &shop->prefabList4f,
                                                 &shop->prefabList5f};
  std::vector<std::string> codes;
  for (int tier = 1; tier <= PlantsJ::kTiers; ++tier) {
    SCOPED_TRACE(tier);
    EXPECT_FALSE(lists[tier - 1]->empty());
    for (const Ref<GameObject>& card : *lists[tier - 1]) {
      ASSERT_TRUE(card);
      const auto* sale = card->GetComponent<SuijiCard>();
      ASSERT_NE(sale, nullptr);
      EXPECT_EQ(sale->needSun, tier);
      const GameObject* plant = bench->GetOneStarPlantPrefab(sale->plantIndex);
      ASSERT_NE(plant, nullptr) << card->name;
      const std::string& code = plant->GetComponent<Plantsx>()->plantCode;
      EXPECT_EQ(code.front() - '0', tier) << code;
      EXPECT_TRUE(std::find(codes.begin(), codes.end(), code) == codes.end()) << code << " is sold twice";
      codes.push_back(code);
    }
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A newcomer's first shop covers the rows: on every seed its five cards are the opening hand, each
// dealt once (two pea shooters, two cabbages, a small spray mushroom: three kinds, which level 3 plants,
// and no three of a kind to merge into fewer plants), at places the seed draws.
TEST_F(ShippedShopTest, TheBattlesFirstShopDealsTheOpeningHandOnEverySeed) {
  std::set<std::vector<std::string>> shops;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Restart(FIVEROWS_CONTENT_DIR);
    Random::InitState(seed);
    ASSERT_TRUE(engine().LoadSceneNow("Battle"));
    Step();
    const PlantsJ* shop = PlantsJ::Instance();
    ASSERT_NE(shop, nullptr);
    std::multiset<std::string> hand;
    for (const Ref<GameObject>& card : shop->openingCards) hand.insert(card->name);
    ASSERT_EQ(hand, (std::multiset<std::string>{"Card 1001", "Card 1001", "Card 1003", "Card 1005", "Card 1005"}));
    std::vector<std::string> shown;
    for (const Ref<GameObject>& card : shop->spawnedPrefabs) {
      ASSERT_TRUE(card);
      ASSERT_NE(card->GetComponent<SuijiCard>(), nullptr);
      shown.push_back(card->name.substr(0, card->name.find("(Clone)")));
    }
    EXPECT_EQ(std::multiset<std::string>(shown.begin(), shown.end()), hand);
    shops.insert(shown);
  }
  EXPECT_GT(shops.size(), 5u) << "the seed draws the places";
}

}  // namespace
}  // namespace fr::test
