/*
 * Checks the attack that the gold-light effect gives a plant, which is a flat part by level plus a
 * part for each reward. The fixture supplies only the counter; Reward plays the part of the ladder
 * by changing its count and raising the event the effects listen to.
 */
#include <gtest/gtest.h>

#include "bonds/BondsFixture.h"
#include "bonds/goldlight/BondJg.h"
#include "platform/core/World.h"

namespace fr::test {
namespace {

class BondJgziTest : public BondsFixture {
 protected:
  void SetUp() override { counter = Add<BondJg>(Make("GoldLight")); }

  void Reward() {
    // The count goes up before the event, because listeners read the total when it fires.
    ++counter->generatedPrefabCount;
    counter->OnPrefabCountChanged.Raise();
  }

  BondJg* counter = nullptr;
};

TEST_F(BondJgziTest, AttackFollowsTheRewardsWhileActive) {
  GameObject* p = MakePlant();
  auto* gold = Add<BondJgzi>(p);
  auto* attributes = p->GetComponent<Plantsx>();
  Apply(gold, p, 4);
  EXPECT_EQ(attributes->attackPower, 110);  // no reward seen yet
  Reward();
  Reward();
  EXPECT_EQ(gold->diShu, 2);
  EXPECT_EQ(attributes->attackPower, 114);
  Apply(gold, p, 6);
  EXPECT_EQ(attributes->attackPower, 123);

  GameObject* late = MakePlant();
  Apply(Add<BondJgzi>(late), late, 4);
  EXPECT_EQ(late->GetComponent<Plantsx>()->attackPower, 110);  // counts the rewards from the next one on

  gold->SetEnabled(false);
  Reward();
  EXPECT_EQ(attributes->attackPower, 123);
  // The late plant saw one event but takes the total of 3 from it: 2 * 3 + 10 + 100 = 116.
  EXPECT_EQ(late->GetComponent<Plantsx>()->attackPower, 2 * 3 + 10 + 100);
  gold->SetEnabled(true);
  Reward();
  // The reward missed while disabled is caught up here, as the total is now 4.
  EXPECT_EQ(attributes->attackPower, 4 * 4 + 15 + 100);
}

TEST_F(BondJgziTest, BelowLevelTwoTheRewardsAddNothingAndADroppedBondGivesBack) {
  GameObject* p = MakePlant();
  auto* gold = Add<BondJgzi>(p);
  Apply(gold, p, 1);
  Reward();
  EXPECT_EQ(p->GetComponent<Plantsx>()->attackPower, 100);
  Apply(gold, p, 8);
  // The reward raised at level 1 was still counted, so level 8 pays 10 for it besides the flat 30.
  EXPECT_EQ(p->GetComponent<Plantsx>()->attackPower, 10 * 1 + 30 + 100);
  Apply(gold, p, 0);
  Reward();  // off the board: stays given back
  EXPECT_EQ(p->GetComponent<Plantsx>()->attackPower, 100);
}

TEST_F(BondJgziTest, WithoutTheCounterTheEffectStillApplies) {
  Destroy(counter->gameObject());
  Step();
  GameObject* p = MakePlant();
  Apply(Add<BondJgzi>(p), p, 2);
  EXPECT_EQ(p->GetComponent<Plantsx>()->attackPower, 105);
}

}  // namespace
}  // namespace fr::test
