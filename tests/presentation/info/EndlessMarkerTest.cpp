#include <gtest/gtest.h>

#include "platform/ui/Graphic.h"
#include "support/EngineFixture.h"
#include "waves/BattleOutcome.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

class EndlessMarkerTest : public EngineFixture {
 protected:
  void SetUp() override { Restart(FIVEROWS_CONTENT_DIR); }
  static const Text* Marker() { return GameObject::Find("/HUD/EndlessMarker")->GetComponent<Text>(); }
};

// The endless battle started from the menu says so from its first frame.
TEST_F(EndlessMarkerTest, TheEndlessBattleShowsItFromTheStart) {
  ASSERT_TRUE(engine().LoadSceneNow("Endless"));
  Step();
  ASSERT_NE(Marker(), nullptr);
  EXPECT_TRUE(Marker()->enabled());
  EXPECT_EQ(Marker()->text, "无尽模式");
}

// The battle shows no marker until a won battle goes on in endless mode.
TEST_F(EndlessMarkerTest, TheBattleShowsItOnlyAfterGoingOnInEndlessMode) {
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  Step();
  ASSERT_NE(Marker(), nullptr);
  EXPECT_FALSE(Marker()->enabled());
  BattleOutcome* outcome = BattleOutcome::Instance();
  outcome->Win();
  Step();
  EXPECT_FALSE(Marker()->enabled()) << "won, not yet endless";
  outcome->ContinueEndless();
  Step();
  EXPECT_TRUE(ZombieSpawner::Instance()->isEndless);
  EXPECT_TRUE(Marker()->enabled());
}

}  // namespace
}  // namespace fr::test
