#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "presentation/history/ContinueSlot.h"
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
    writer.emplace(engine(), &record);
    Step();
  }
  ContinueSlot Slot() const { return ContinueSlot(configDir()); }
  std::vector<nlohmann::json> Runs() const { return RunHistory(configDir()).ReadNewestFirst(); }
  void TearDown() override { writer.reset(); }

  // The session's record as the app keeps it; longer than any run here, so each cut shows where it fell.
  static RunRecord LongRecord() {
    RunRecord r;
    for (int frame = 0; frame < (1 << 21); ++frame) r.AddStep(0.02);
    return r;
  }
  RunRecord record = LongRecord();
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
  bool continues;  // kept in the continue slot
};

TEST_F(RunHistoryWriterTest, EachWayOfEndingABattleWritesOneLineSayingHowItEnded) {
  const Ending endings[] = {
      {"lost", "Battle", Lose, 1, "Menu", "battle", "lost", false},
      {"won", "Battle", Win, 1, "Menu", "battle", "won", false},
      {"quit to the menu", "Battle", Nothing, 5, "Menu", "battle", "quit", true},
      {"restarted", "Battle", Nothing, 5, "Battle", "battle", "restarted", false},
      {"window closed", "Endless", Nothing, 5, "", "endless", "quit", true},
      {"won and went on", "Battle", WinAndGoOn, 1, "", "endless", "won", false},
      {"boss fight lost", "BossFight", Lose, 1, "Menu", "boss", "lost", false},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    std::filesystem::remove(RunHistory(configDir()).file());
    Begin(ending.scene);
    ASSERT_TRUE(Slot().Keep(record.Until(3), {"9-9", "earlier"}));  // an earlier quit: replaced or discarded
    AdvanceSeconds(ending.seconds);
    ending.decide();
    AdvanceSeconds(1);
    const std::string wave = ZombieSpawner::Instance()->currentWaveName();
    const std::uint64_t frames = engine().clock().frameCount();
    std::optional<ContinueSlot::Kept> kept;  // as the battle is left
    std::string keptRecord;
    const auto look = [&] {
      kept = Slot().Peek();
      if (kept) keptRecord = RunRecord::Load(Slot().recordFile()).ToJson();
    };
    if (*ending.leaveFor) {
      ASSERT_TRUE(engine().LoadSceneNow(ending.leaveFor));
      look();
      Step();
    }
    engine().Shutdown();  // after leaving, the quit finds the next scene's run (none, or a new one)
    if (!*ending.leaveFor) look();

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
    // Its record is the session up to the battle's end: the leaving frame's click is not in it.
    EXPECT_EQ(RunRecord::Load(RunHistory(configDir()).RecordOf(run)).frames(), frames);
    EXPECT_EQ(run["recordFrom"], 0);
    ASSERT_EQ(kept.has_value(), ending.continues);
    if (ending.continues) {
      EXPECT_EQ(kept->wave, wave);
      EXPECT_EQ(kept->mode, ending.mode);
      EXPECT_EQ(keptRecord, record.Until(frames).ToJson());
    }
  }
}

TEST_F(RunHistoryWriterTest, ABattleLeftByAClickIsKeptFromBeforeTheClick) {
  // The quit button quits in the frame of its click; the menu button loads the menu after a fade. Either
  // way the kept record ends before the press, or continuing would leave the battle again.
  for (const bool quits : {true, false}) {
    SCOPED_TRACE(quits ? "quit" : "to the menu");
    Begin("Battle");
    AdvanceSeconds(2);
    const std::uint64_t pressed = engine().clock().frameCount();
    InputEvent click;
    click.kind = InputEvent::Kind::MouseDown;
    record.AddEvent(pressed, click);
    click.kind = InputEvent::Kind::MouseUp;
    record.AddEvent(pressed + 2, click);
    AdvanceSeconds(quits ? 0.05 : 1.0);
    if (quits) {
      engine().RequestQuit();
      Step();
      engine().Shutdown();
    } else {
      ASSERT_TRUE(engine().LoadSceneNow("Menu"));
    }
    ASSERT_TRUE(Slot().Peek().has_value());
    const RunRecord kept = RunRecord::Load(Slot().recordFile());
    EXPECT_EQ(kept.frames(), pressed);
    EXPECT_TRUE(kept.events().empty());
    record = LongRecord();
  }
  // A window closed is no click: the battle is kept to its last frame, the press before it kept too.
  record = LongRecord();
  Begin("Battle");
  AdvanceSeconds(1);
  InputEvent tap;
  tap.kind = InputEvent::Kind::MouseDown;
  record.AddEvent(engine().clock().frameCount(), tap);
  tap.kind = InputEvent::Kind::MouseUp;
  record.AddEvent(engine().clock().frameCount() + 1, tap);
  AdvanceSeconds(1);
  const std::uint64_t last = engine().clock().frameCount();
  engine().Shutdown();
  EXPECT_EQ(RunRecord::Load(Slot().recordFile()).frames(), last);
}

TEST_F(RunHistoryWriterTest, ABattleLoadedLaterBeginsItsRecordAtItsFirstFrame) {
  Begin("Menu");
  AdvanceSeconds(1);
  ASSERT_TRUE(engine().RequestSceneLoad("Battle"));
  Step();  // the load comes at the end of this frame
  const std::uint64_t first = engine().clock().frameCount();
  AdvanceSeconds(1);
  engine().Shutdown();
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0]["recordFrom"], first);
}

TEST_F(RunHistoryWriterTest, NothingIsWrittenWhileARecordIsPlayedBack) {
  Begin("Battle");
  writer->Hold(true);
  AdvanceSeconds(1);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));  // a restart the record holds
  writer->Hold(false);                           // handed over: the battle now on is the player's
  AdvanceSeconds(1);
  engine().Shutdown();
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0]["outcome"], "quit");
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
