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
