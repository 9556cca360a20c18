// The players' decisions on boards as a player sees them: a lawn of two rows by two columns, a bench of two.
#include <gtest/gtest.h>

#include "autoplay/FullPolicy.h"
#include "autoplay/NaivePolicy.h"

namespace fr::autoplay {
namespace {

PlantSeen Peashooter() { return {"1001", 1, 20, true, 0}; }

BoardView Board() {
  BoardView v;
  v.battle = true;
  v.level = 3;
  v.plantLimit = 3;
  v.zombiesByRow = {0, 0};
  v.nearestZombieX = {1e9f, 1e9f};
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column) v.lawn.push_back({{300.0f + 100 * column, 200.0f + 100 * row}, row, column, {}});
  }
  v.bench = {{{300, 800}, -1, -1, {}}, {{400, 800}, -1, -1, {}}};
  return v;
}

TEST(PolicyTest, TheFullPlayerMovesAnAttackerIntoTheRowAZombieWalks) {
  BoardView v = Board();
  v.lawn[0].plant = Peashooter();  // row 0 holds the only attacker
  v.zombiesByRow = {0, 1};
  FullPolicy full;
  const Action a = full.Decide(v);
  ASSERT_EQ(a.kind, Action::Kind::Drag);
  EXPECT_EQ(a.from, v.lawn[0].at);
  EXPECT_EQ(a.to, v.lawn[2].at) << "into row 1, nearest the house";
}

TEST(PolicyTest, AQuietRowGivesItsStrongestAttackerToARowThatWantsTwo) {
  BoardView v = Board();
  v.lawn[0].plant = Peashooter();
  v.lawn[1].plant = {"2001", 2, 80, true, 0};  // row 0, the stronger one
  v.lawn[2].plant = Peashooter();              // row 1 has one attacker for its zombie
  v.zombiesByRow = {0, 1};
  v.nearestZombieX = {1e9f, 1500};
  FullPolicy full;
  const Action a = full.Decide(v);
  ASSERT_EQ(a.kind, Action::Kind::Drag);
  EXPECT_EQ(a.from, v.lawn[1].at);
  EXPECT_EQ(a.to, v.lawn[3].at);
}

// Three equal plants merge only on the bench: a lawn copy comes back to complete the group, and the
// group's bench copies stay there meanwhile.
TEST(PolicyTest, ALawnCopyComesBackToTheBenchToCompleteThreeOfAKind) {
  BoardView v = Board();
  v.bench.push_back({{500, 800}, -1, -1, {}});
  v.bench[0].plant = Peashooter();
  v.bench[1].plant = Peashooter();
  v.lawn[3].plant = Peashooter();
  v.lawn[0].plant = {"1005", 1, 40, true, 0};
  FullPolicy full;
  const Action a = full.Decide(v);
  ASSERT_EQ(a.kind, Action::Kind::Drag);
  EXPECT_EQ(a.from, v.lawn[3].at);
  EXPECT_EQ(a.to, v.bench[2].at);

  v.bench[2].plant = Peashooter();  // the three now merge: none of them is moved
  v.lawn[3].plant = {};
  const Action b = full.Decide(v);
  EXPECT_FALSE(b.kind == Action::Kind::Drag && (b.from == v.bench[0].at || b.from == v.bench[1].at || b.from == v.bench[2].at));
}

TEST(PolicyTest, AFullBenchSellsWhatNeitherMergesNorFitsTheLawn) {
  BoardView v = Board();
  v.plantLimit = 1;
  v.lawn[0].plant = Peashooter();
  v.lawn[2].plant = Peashooter();
  v.bench[0].plant = Peashooter();              // fits the lawn (a third copy)
  v.bench[1].plant = {"1003", 1, 20, true, 0};  // a new kind the limit keeps out, no copy anywhere
  v.cards = {{{900, 1000}, 1, "1001", true}};
  FullPolicy full;
  const Action a = full.Decide(v);
  ASSERT_EQ(a.kind, Action::Kind::Shovel);
  EXPECT_EQ(a.from, v.bench[1].at);
}

TEST(PolicyTest, TheKindLimitMakesRoomForAStrongerKind) {
  BoardView v = Board();
  v.plantLimit = 1;
  v.lawn[0].plant = Peashooter();
  v.bench[0].plant = {"2001", 2, 80, true, 0};  // a two-star corn thrower waits for a place
  FullPolicy full;
  const Action a = full.Decide(v);
  ASSERT_EQ(a.kind, Action::Kind::Shovel);
  EXPECT_EQ(a.from, v.lawn[0].at);

  v.zombiesByRow = {1, 0};  // but not the only attacker of a row zombies walk
  v.nearestZombieX = {1500, 1e9f};
  EXPECT_NE(full.Decide(v).kind, Action::Kind::Shovel);
}

TEST(PolicyTest, TheFullPlayerTakesTheOfferWorthMost) {
  EXPECT_GT(FullPolicy::OfferWorth("此后每波多掉落2个阳光"), FullPolicy::OfferWorth("立即获得20点经验"));
  EXPECT_GT(FullPolicy::OfferWorth("立即获得20点经验；获得16次免费刷新"), FullPolicy::OfferWorth("立即获得30点经验"));
  EXPECT_EQ(FullPolicy::OfferWorth("此后每次抽卡有35%几率获得一次免费刷新；获得16次免费刷新"), 35 + 16)
      << "the refreshes counted where a number stands, not at the first mention";
  EXPECT_GT(FullPolicy::OfferWorth("阳光栏的向日葵全部可升级为双子向日葵"), FullPolicy::OfferWorth("阳光栏前3朵向日葵可升级为双子向日葵"));
  BoardView v = Board();
  v.offers = {{500, 600}, {960, 600}, {1400, 600}};
  v.offerTexts = {"获得8次免费刷新", "此后每波多掉落1个阳光", "立即获得8点经验"};
  FullPolicy full;
  EXPECT_EQ(full.Decide(v).from, v.offers[1]);
}

TEST(PolicyTest, AShovelLeftInHandIsPutBackFirst) {
  BoardView v = Board();
  v.shovelCarried = true;
  v.bench[0].plant = Peashooter();
  FullPolicy full;
  const Action a = full.Decide(v);
  EXPECT_EQ(a.kind, Action::Kind::Key);
  EXPECT_EQ(a.key, KeyCode::E);
}

TEST(PolicyTest, BothPlayersTakeALoneOfferWhereverItShows) {
  for (const Vector2 at : {Vector2{500, 600}, Vector2{960, 600}, Vector2{1400, 600}}) {
    BoardView v = Board();
    v.offers = {at};
    FullPolicy full;
    NaivePolicy naive;
    for (Policy* p : {static_cast<Policy*>(&full), static_cast<Policy*>(&naive)}) {
      const Action a = p->Decide(v);
      EXPECT_EQ(a.kind, Action::Kind::Click);
      EXPECT_EQ(a.from, at);
    }
  }
}

TEST(PolicyTest, TheSupplyDrawIsTakenOnceThenClosed) {
  BoardView v = Board();
  v.drawButtons = {{1260, 600}, {960, 600}};  // "领取", "收下"
  FullPolicy full;
  EXPECT_EQ(full.Decide(v).from, v.drawButtons[0]);
  EXPECT_EQ(full.Decide(v).from, v.drawButtons[1]);
}

TEST(PolicyTest, TheNewcomerPlantsDownTheFirstColumnFirst) {
  BoardView v = Board();
  v.bench[0].plant = Peashooter();
  v.lawn[0].plant = {"1002", 1, 0, false, 0};
  NaivePolicy naive;
  const Action a = naive.Decide(v);
  ASSERT_EQ(a.kind, Action::Kind::Drag);
  EXPECT_EQ(a.to, v.lawn[2].at) << "row 1 of column 0 before column 1";
}

TEST(PolicyTest, TheEndOfTheRunStopsBothPlayers) {
  BoardView v = Board();
  v.over = true;
  v.offers = {{960, 600}};
  FullPolicy full;
  NaivePolicy naive;
  EXPECT_EQ(full.Decide(v).kind, Action::Kind::Stop);
  EXPECT_EQ(naive.Decide(v).kind, Action::Kind::Stop);
}

}  // namespace
}  // namespace fr::autoplay
