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

}  // namespace
}  // namespace fr::test
