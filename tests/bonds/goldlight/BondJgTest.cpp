/*
 * Drives the gold-light counter in simulated frames: a test sets a bond level, gains points
 * through deaths or by writing the counter, steps the world, then reads labels, spawned copies and
 * the log. Points climb a ladder of targets that hands out one reward a tick. At level 8 a final
 * target of 9999 follows the ladder and reaching it starts a repeating prize draw. Tests step the
 * world after SetLevel before they check what the new level does.
 */
#include <gtest/gtest.h>

#include "bonds/CounterBondsFixture.h"
#include "bonds/goldlight/BondJgzi.h"
#include "waves/ZombieHealth.h"

namespace fr::test {
namespace {

using BondJgTest = CounterBondsFixture;

TEST_F(BondJgTest, DeathsAddThePointsOfTheLevel) {
  struct Case {
    int level;
    int perDeath;
  };
  // The worth of a death changes at the even levels and each odd level keeps the value below it,
  // so five deaths at level 8 or 9 make 50 points.
  for (const Case c :
       {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{4, 2}, Case{5, 2}, Case{6, 4}, Case{7, 4}, Case{8, 10}, Case{9, 10}}) {
    // One counter serves all the cases; without this the points of earlier levels would be added
    // to the next sum.
    gold->counter = 0;
    SetLevel("金光", c.level);
    Step();
    EXPECT_EQ(gold->goldLevel, c.level);
    for (int i = 0; i < 5; ++i) gold->Zengjia();
    EXPECT_EQ(gold->counter, 5 * c.perDeath) << "level " << c.level;
    // No step lies between the deaths and this check, so Zengjia has to refresh the label itself.
    EXPECT_EQ(Label(gold->dangQian), std::to_string(5 * c.perDeath));
  }
}

TEST_F(BondJgTest, EachZombieCountsOnceHoweverItGoes) {
  SetLevel("金光", 2);
  Step();
  gold->counter = 0;
  // Three ways to end a zombie, each tried on a fresh one. At level 2 a death is worth 1 point, so
  // the total is 3.
  for (void (ZombieHealth::*end)() : {&ZombieHealth::Die, &ZombieHealth::Diesj, &ZombieHealth::Kill}) {
    auto* zombie = Add<ZombieHealth>(Make("Zombie"));
    (zombie->*end)();
    zombie->Die();  // dying again adds nothing
  }
  EXPECT_EQ(gold->counter, 3);
  EXPECT_EQ(Label(gold->dangQian), "3");
}

TEST_F(BondJgTest, TheDisplayShowsFromLevelTwo) {
  EXPECT_FALSE(display->activeSelf());
  SetLevel("金光", 2);
  Step();
  EXPECT_TRUE(display->activeSelf());
  SetLevel("金光", 1);
  Step();
  EXPECT_FALSE(display->activeSelf());
}

TEST_F(BondJgTest, OneRewardATickAndEachRaisesTheEffectsAttack) {
  gold->prefabList = {{10, Template("Sun")}, {30, Template("Chest")}};
  SetLevel("金光", 4);
  GameObject* plant = MakePlant("4001", field[0], {"金光"});
  Attributes(plant)->attackPower = 100;
  auto* effect = Add<BondJgzi>(plant);
  effect->SetBondLevel(4);
  effect->ApplyEffect(plant);
  Step();

  // 40 lies beyond both targets, 10 and 30, yet a tick may settle only the first of them.
  gold->counter = 40;
  Step();
  EXPECT_EQ(Copies("Sun"), 1);
  EXPECT_EQ(Copies("Chest"), 0);
  EXPECT_EQ(Label(gold->suoXu), "30");
  EXPECT_EQ(Label(gold->jiangLi), "已获得奖励数：0") << "the label is written before the tick's reward";
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Generated reward Sun at counter 40, rewards given: 1"));
  Step();
  EXPECT_EQ(Copies("Chest"), 1);
  EXPECT_EQ(gold->GetGeneratedPrefabCount(), 2);
  // Below level 8 nothing follows the last target, so the label turns to the done text.
  EXPECT_EQ(Label(gold->suoXu), "目标完成");
  Step();
  EXPECT_EQ(Label(gold->jiangLi), "已获得奖励数：2");
  EXPECT_EQ(Copies("Sun") + Copies("Chest"), 2) << "a done ladder gives nothing more";

  EXPECT_EQ(effect->diShu, 2);
  // Level 4 gives 2 attack a reward and 10 flat: two rewards make 114.
  EXPECT_EQ(Attributes(plant)->attackPower, 100 + 2 * 2 + 10);
  effect->SetBondLevel(6);
  effect->ApplyEffect(plant);
  // Level 6 gives 4 a reward and 15 flat. The new bonus replaces the old one: 123, not 114 + 23.
  EXPECT_EQ(Attributes(plant)->attackPower, 100 + 4 * 2 + 15);
}

TEST_F(BondJgTest, ARewardAppearsAtTheSpawnPoint) {
  gold->prefabList = {{1, Template("Sun")}};
  gold->counter = 1;
  Step();
  GameObject* reward = CopyOf("Sun");
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->transform()->position(), (Vector3{2, 3, 0}));
}

TEST_F(BondJgTest, ATargetWithoutARewardIsPassedButTheFinalTargetStays) {
  gold->prefabList = {{10, {}}, {20, Template("Sun")}};
  SetLevel("金光", 8);
  // 15 lies between the two targets, so only the one without a template is reached.
  gold->counter = 15;
  Step();
  EXPECT_EQ(Label(gold->suoXu), "20") << "reached and passed without a reward";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Gold-light target 10 has no reward template; skipped."));
  EXPECT_EQ(gold->GetGeneratedPrefabCount(), 0);
  gold->counter = 25;
  Step();
  EXPECT_EQ(Copies("Sun"), 1);
  Step();
  EXPECT_EQ(Label(gold->suoXu), "9999");
  EXPECT_TRUE(gold->isNewTargetSet);
  // Cleared so that the warning count below covers only the ticks spent beyond the final target.
  log.Clear();
  gold->counter = 12000;
  Step(5);
  EXPECT_EQ(Label(gold->suoXu), "9999") << "the final target is never passed";
  // Index 2 is the 9999 entry, placed behind targets 10 and 20.
  EXPECT_EQ(gold->currentTargetIndex, 2);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_EQ(gold->prefabList.size(), 3u) << "appended once";
}

TEST_F(BondJgTest, AnEmptyLadderBelowLevelEightIsDone) {
  // Level 7 is the last one without a final target, and 20000 points exceed 9999, so only the
  // level holds the jackpot back.
  SetLevel("金光", 7);
  gold->counter = 20000;
  Step(3);
  EXPECT_EQ(Label(gold->suoXu), "目标完成");
  EXPECT_EQ(gold->GetGeneratedPrefabCount(), 0);
  EXPECT_FALSE(gold->jackpotRunning());
  EXPECT_TRUE(gold->prefabList.empty());
}

TEST_F(BondJgTest, TheJackpotDrawsEveryHalfSecondByPercent) {
  // Each entry is rolled for itself: 100 and 50 percent could not both hold if one draw picked a
  // single winner.
  gold->newPrefabList = {{Template("Always"), 100}, {Template("Never"), 0}, {Template("Half"), 50}};
  // High enough that the roughly 150 prizes of this test stay below the cap.
  gold->maxLivePrizes = 1000;
  SetLevel("金光", 8);
  Step();
  EXPECT_EQ(Label(gold->suoXu), "9999");
  gold->counter = 9998;
  Step();
  EXPECT_FALSE(gold->jackpotRunning());
  // One death at level 8 adds 10, which takes 9998 to 10008 and past the target.
  gold->Zengjia();
  Step();
  EXPECT_TRUE(gold->jackpotRunning());
  EXPECT_EQ(Copies("Always"), 1) << "the first draw comes at once";
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Jackpot prize: Always"));
  // The second draw falls between 28 and 31 ticks after the first.
  Step(28);
  EXPECT_EQ(Copies("Always"), 1);
  Step(3);
  EXPECT_EQ(Copies("Always"), 2);

  // About 98 draws in 49 seconds join the two already made; one more or less is allowed for frame
  // timing.
  AdvanceSeconds(49.0);
  const int draws = Copies("Always");
  EXPECT_GE(draws, 99);
  EXPECT_LE(draws, 101);
  EXPECT_EQ(Copies("Never"), 0);
  EXPECT_GT(Copies("Half"), draws * 3 / 10);
  EXPECT_LT(Copies("Half"), draws * 7 / 10);

  SetLevel("金光", 2);
  Step(60);
  EXPECT_GT(Copies("Always"), draws) << "once started it runs for the rest of the battle";
}

TEST_F(BondJgTest, TheJackpotKeepsAtMostItsCapOfPrizesAlive) {
  gold->newPrefabList = {{Template("Sun"), 100}};
  gold->maxLivePrizes = 3;
  SetLevel("金光", 8);
  Step();
  gold->counter = 9999;
  // Ten seconds hold about 20 draws, far more than the cap of 3.
  AdvanceSeconds(10.0);
  EXPECT_EQ(Copies("Sun"), 3);
  EXPECT_EQ(gold->LivePrizeCount(), 3);
  int capped = 0;
  for (const LogEntry& e : log.entries()) capped += e.message == "Gold-light jackpot holds 3 prizes; the next one waits until one is gone.";
  EXPECT_EQ(capped, 1) << "logged once";

  Destroy(CopyOf("Sun"));
  // Longer than the half second between draws, so at least one draw finds the free place.
  AdvanceSeconds(0.6);
  EXPECT_EQ(Copies("Sun"), 3) << "a prize that goes makes room for the next";
}

TEST_F(BondJgTest, TheCounterNeverResetsWhenTheLevelDrops) {
  gold->prefabList = {{5, Template("Sun")}};
  SetLevel("金光", 2);
  Step();
  for (int i = 0; i < 6; ++i) gold->Zengjia();
  Step();
  SetLevel("金光", 0);
  Step();
  // At level 0 a death is worth nothing, so the 6 points stay as they are.
  gold->Zengjia();
  EXPECT_EQ(gold->counter, 6);
  EXPECT_EQ(gold->currentTargetIndex, 1);
  EXPECT_EQ(gold->GetGeneratedPrefabCount(), 1);
}

TEST_F(BondJgTest, ASecondCounterDestroysItsObject) {
  GameObject* second = Make("Second");
  Add<BondJg>(second);
  Step();
  EXPECT_EQ(GameObject::Find("Second"), nullptr);
  EXPECT_EQ(BondJg::Instance(), gold);
}

TEST_F(BondJgTest, WithoutTheCounterDeathsAndEffectsWarnOnce) {
  Destroy(gold->gameObject());
  Step();
  // From here two lookups, two effects and one death all miss the counter, and together they may
  // log a single warning.
  log.Clear();
  EXPECT_EQ(BondJg::Reach(), nullptr);
  GameObject* plant = MakePlant("4001", field[0], {"金光"});
  Add<BondJgzi>(plant);
  Add<BondJgzi>(MakePlant("2001", field[1], {"金光"}));
  EXPECT_EQ(BondJg::Reach(), nullptr);
  Add<ZombieHealth>(Make("Zombie"))->Die();
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "BondJg instance not found: zombie deaths add no gold-light points."));
}

}  // namespace
}  // namespace fr::test
