#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "waves/ZombieHealth.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

class BattleSceneTest : public EngineFixture {};

TEST_F(BattleSceneTest, TheRealBattleRunsItsWavesHeadless) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  ZombieSpawner* spawner = ZombieSpawner::Instance();
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ(spawner->waves.size(), 35u);
  EXPECT_EQ(spawner->waves.front().waveName, "1-1");
  EXPECT_EQ(spawner->waves.back().waveName, "5-7");
  int guard = 0;
  while (spawner->currentWaveName() != "1-2" && guard++ < 60 * 240) Step();
  EXPECT_EQ(spawner->currentWaveName(), "1-2");
  EXPECT_EQ(spawner->wavesCleared(), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(BattleSceneTest, ThePanelsOfTheWaveLoopAnswerRealClicks) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  ZombieSpawner* spawner = ZombieSpawner::Instance();
  auto runUntil = [&](auto done) {
    for (int frame = 0; frame < 60 * 600 && !done(); ++frame) Step();
    return done();
  };
  auto click = [&](Vector2 at) {
    MouseMove(at);
    Step();
    MouseDown(0, at);
    Step();
    MouseUp(0, at);
    Step();
  };
  GameObject* endOfWave = spawner->endOfWaveUI.get();
  ASSERT_NE(endOfWave, nullptr);
  // "1-3" opens the end-of-wave panel; its button (at the screen's centre column, 600 px down) closes it.
  ASSERT_TRUE(runUntil([&] { return endOfWave->activeSelf(); }));
  EXPECT_EQ(spawner->currentWaveName(), "1-3");
  click({960, 600});
  EXPECT_FALSE(endOfWave->activeSelf());
  // "1-4" ends with the taco: clicking it opens the shop, whose "收下" lets the next wave come.
  ASSERT_TRUE(runUntil([&] { return static_cast<bool>(spawner->tacoInstance); }));
  EXPECT_EQ(spawner->currentWaveName(), "1-4");
  click({1800, 750});
  ASSERT_TRUE(spawner->isShopOpen);
  click({960, 600});
  EXPECT_FALSE(spawner->shouldPauseWave);
  EXPECT_TRUE(runUntil([&] { return spawner->currentWaveName() == "1-5"; }));
}

}  // namespace
}  // namespace fr::test
