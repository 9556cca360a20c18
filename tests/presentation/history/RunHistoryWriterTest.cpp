#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "presentation/history/RunHistory.h"
#include "presentation/history/RunHistoryWriter.h"
#include "support/EngineFixture.h"
#include "waves/BattleOutcome.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

class RunHistoryWriterTest : public EngineFixture {
 protected:
  void Begin(const std::string& scene) {
    writer.reset();
    Restart(FIVEROWS_CONTENT_DIR);
    ASSERT_TRUE(engine().LoadSceneNow(scene));
    writer.emplace(engine());
    Step();
  }
  std::vector<nlohmann::json> Runs() const { return RunHistory(configDir()).ReadNewestFirst(); }
  void TearDown() override { writer.reset(); }

  std::optional<RunHistoryWriter> writer;
};

void Lose() { BattleOutcome::Instance()->Lose(); }
void Win() { BattleOutcome::Instance()->Win(); }
void WinAndGoOn() {
  BattleOutcome::Instance()->Win();
  BattleOutcome::Instance()->ContinueEndless();
}
void Nothing() {}

struct Ending {
  const char* name;
  const char* scene;
  void (*decide)();  // what happens to the battle after `seconds` of play, before it is left
  double seconds;
  const char* leaveFor;  // the next scene; empty: the game quits
  const char* mode;
  const char* outcome;
};

TEST_F(RunHistoryWriterTest, EachWayOfEndingABattleWritesOneLineSayingHowItEnded) {
  const Ending endings[] = {
      {"lost", "Battle", Lose, 1, "Menu", "battle", "lost"},
      {"won", "Battle", Win, 1, "Menu", "battle", "won"},
      {"quit to the menu", "Battle", Nothing, 5, "Menu", "battle", "quit"},
      {"restarted", "Battle", Nothing, 5, "Battle", "battle", "restarted"},
      {"window closed", "Endless", Nothing, 5, "", "endless", "quit"},
      {"won and went on", "Battle", WinAndGoOn, 1, "", "endless", "won"},
      {"boss fight lost", "BossFight", Lose, 1, "Menu", "boss", "lost"},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    std::filesystem::remove(RunHistory(configDir()).file());
    Begin(ending.scene);
    AdvanceSeconds(ending.seconds);
    ending.decide();
    AdvanceSeconds(1);
    const std::string wave = ZombieSpawner::Instance()->currentWaveName();
    if (*ending.leaveFor) {
      ASSERT_TRUE(engine().LoadSceneNow(ending.leaveFor));
      Step();
    }
    engine().Shutdown();  // after leaving, the quit finds the next scene's run (none, or a new one)

    const auto runs = Runs();
    const std::size_t expected = std::string(ending.leaveFor) == ending.scene ? 2u : 1u;  // a restart begins a run
    ASSERT_EQ(runs.size(), expected);
    const nlohmann::json& run = runs.back();
    EXPECT_EQ(run["mode"], ending.mode);
    EXPECT_EQ(run["outcome"], ending.outcome);
    EXPECT_EQ(run["wave"], wave);
    EXPECT_EQ(run["seed"], engine().config().seed);
    EXPECT_GT(run["gameSeconds"].get<double>(), 0.0);
    for (const char* key : {"date", "wavesCleared", "kills", "lawn", "bonds", "id", "record"}) {
      EXPECT_TRUE(run.contains(key)) << key;
    }
  }
}

TEST_F(RunHistoryWriterTest, TheLawnKeepsEachPlantsStarAndTheRunsOwnFigures) {
  // The skirmish starts with plants on the field; the earlier battle's kills and time are not this run's.
  Begin("Battle");
  AdvanceSeconds(3);
  ASSERT_TRUE(engine().LoadSceneNow("Skirmish"));
  Step();
  AdvanceSeconds(1);
  engine().Shutdown();
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  const nlohmann::json& skirmish = runs.front();
  EXPECT_EQ(skirmish["mode"], "skirmish");
  EXPECT_NEAR(skirmish["gameSeconds"].get<double>(), 1.0, 0.1);
  ASSERT_FALSE(skirmish["lawn"].empty());
  for (const nlohmann::json& plant : skirmish["lawn"]) {
    EXPECT_FALSE(plant["plant"].get<std::string>().empty());
    EXPECT_GE(plant["star"].get<int>(), 1);
    EXPECT_LE(plant["star"].get<int>(), 3);
    EXPECT_TRUE(plant["items"].is_array());
  }
  EXPECT_FALSE(skirmish["bonds"].empty());
}

TEST_F(RunHistoryWriterTest, TheMenuIsNoRun) {
  Begin("Menu");
  ASSERT_TRUE(engine().LoadSceneNow("Menu"));
  engine().Shutdown();
  EXPECT_TRUE(Runs().empty());
}

}  // namespace
}  // namespace fr::test
