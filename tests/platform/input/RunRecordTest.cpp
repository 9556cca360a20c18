/*
 * Checks the record of a run: a list of frame lengths and input events, with the facts needed to
 * play it again. Most tests build a record in memory, write it with ToJson, read it with Parse and
 * compare, or damage the text in between to see it refused. Others ask where a run can be cut so
 * that no press is split. The last one records a run of the engine, replays it from the parsed
 * text and compares dumps of the two scenes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/content/SceneDump.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/input/RunRecord.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

InputEvent Mouse(InputEvent::Kind kind, float x, float y) {
  InputEvent e;
  e.kind = kind;
  e.position = {x, y};
  return e;
}

// A window-like record: steps that vary frame to frame, runs of equal ones, and every kind of event.
RunRecord Sample() {
  RunRecord r;
  r.game = "1.2.3";
  r.content = "00ff00ff00ff00ff";
  // Larger than a signed 32-bit number can hold, yet below the 2^32 that Parse demands.
  r.seed = 4000000000u;
  r.scene = "Battle";
  r.exit = "quit";
  // Seven steps in six runs, since the two of 1/60 share one. 0.1 + 0.2 is 0.30000000000000004 as
  // a double, so it survives only if it is written with all its digits, and a step of 0 must be
  // allowed too.
  for (const double step : {1.0 / 60, 1.0 / 60, 0.016683, 0.1 + 0.2, 1.0 / 3, 0.0, 1.0 / 144}) r.AddStep(step);
  InputEvent key;
  key.kind = InputEvent::Kind::KeyDown;
  key.key = KeyCode::Alpha2;
  r.AddEvent(0, key);
  // Two events on one frame, whose order must survive writing and reading. 540.1f has no exact
  // binary form, so it also tests how positions are printed.
  r.AddEvent(2, Mouse(InputEvent::Kind::MouseMove, 960.25f, 540.1f));
  r.AddEvent(2, Mouse(InputEvent::Kind::MouseDown, 960.25f, 540.1f));
  InputEvent lost;
  lost.kind = InputEvent::Kind::ReleaseAll;
  // Frame 6 is the last of the seven; an event on frame 7 would make the record unreadable.
  r.AddEvent(6, lost);
  return r;
}

TEST(RunRecordTest, ReadsBackExactlyWhatWasWritten) {
  const RunRecord written = Sample();
  EXPECT_EQ(written.steps().size(), 6u) << "two equal steps in a row share a run";
  RunRecord read = RunRecord::Parse(written.ToJson(), "r.json");
  EXPECT_EQ(read.game, "1.2.3");
  EXPECT_EQ(read.content, "00ff00ff00ff00ff");
  EXPECT_EQ(read.seed, 4000000000u);
  EXPECT_EQ(read.scene, "Battle");
  EXPECT_EQ(read.exit, "quit");
  ASSERT_EQ(read.frames(), 7u);
  RunRecord original = Sample();
  // Bit for bit, walked forward and back: a step that prints in a rounded form would drift the replay.
  for (const std::uint64_t frame : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 1u, 6u}) EXPECT_EQ(read.StepAt(frame), original.StepAt(frame)) << frame;
  // Past its last frame a record gives a step of zero.
  EXPECT_EQ(read.StepAt(7), 0.0);
  ASSERT_EQ(read.events().size(), 4u);
  EXPECT_EQ(read.events()[0].key, KeyCode::Alpha2);
  EXPECT_EQ(read.events()[1].kind, InputEvent::Kind::MouseMove);
  EXPECT_EQ(read.events()[2].kind, InputEvent::Kind::MouseDown);
  EXPECT_EQ(read.events()[2].position.x, 960.25f);
  EXPECT_EQ(read.events()[2].position.y, 540.1f);
  EXPECT_EQ(read.events()[3].frame, 6u);
  EXPECT_EQ(read.ToJson(), written.ToJson());
  // Its events also play as an input script.
  EXPECT_EQ(InputScript::Parse(written.ToJson(), "r.json").events().size(), 4u);
}

TEST(RunRecordTest, KeepsTheSettingsItBeganWith) {
  RunRecord written = Sample();
  written.settings = R"({"HasLaunched":1,"Music":0.5})";
  const RunRecord read = RunRecord::Parse(written.ToJson(), "r.json");
  // Compared as parsed JSON, so spacing and the way numbers are printed do not matter.
  EXPECT_EQ(nlohmann::json::parse(read.settings), nlohmann::json::parse(written.settings));
  EXPECT_TRUE(RunRecord::Parse(Sample().ToJson(), "r.json").settings.empty());  // a record may keep none
  std::string wrong = written.ToJson();
  // The search works because the settings are written into the record as a JSON object and not as
  // a quoted text. The length replaced is that of the text above, so this relies on ToJson writing
  // it just as compactly. An array in its place must be refused.
  wrong.replace(wrong.find("{\"HasLaunched\""), std::string(R"({"HasLaunched":1,"Music":0.5})").size(), "[1]");
  EXPECT_THROW(RunRecord::Parse(wrong, "r.json"), std::runtime_error);
}

TEST(RunRecordTest, ACutKeepsTheFirstFramesWithTheirStepsAndEvents) {
  RunRecord original = Sample();
  // A cut at n keeps frames 0 to n - 1 and the events on them. The events lie on frames 0, 2, 2
  // and 6, so a cut at 2 keeps one, at 3 three, and at 7 all four. A cut at 99 goes no further
  // than the seven frames there are.
  const struct {
    std::uint64_t frames;
    std::size_t events;
  } cuts[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {6, 3}, {7, 4}, {99, 4}};
  for (const auto& cut : cuts) {
    SCOPED_TRACE(cut.frames);
    RunRecord part = original.Until(cut.frames);
    ASSERT_EQ(part.frames(), std::min<std::uint64_t>(cut.frames, 7));
    EXPECT_EQ(part.events().size(), cut.events);
    for (std::uint64_t frame = 0; frame < part.frames(); ++frame) EXPECT_EQ(part.StepAt(frame), original.StepAt(frame));
    EXPECT_EQ(part.seed, original.seed);
    // A part must be a valid record by itself, even with no frames: Parse refuses a record with an
    // event beyond its last frame or a wrong frame count.
    EXPECT_NO_THROW(RunRecord::Parse(part.ToJson(), "part.json"));
  }
}

TEST(RunRecordTest, SettlesBeforeThePressStillHeldAtTheCut) {
  RunRecord r;
  for (int frame = 0; frame < 40; ++frame) r.AddStep(0.02);
  InputEvent key;
  key.key = KeyCode::Escape;
  key.kind = InputEvent::Kind::KeyDown;
  r.AddEvent(3, key);
  key.kind = InputEvent::Kind::KeyUp;
  r.AddEvent(4, key);  // a tap: over by frame 5
  r.AddEvent(10, Mouse(InputEvent::Kind::MouseMove, 1, 1));
  r.AddEvent(12, Mouse(InputEvent::Kind::MouseDown, 1, 1));
  r.AddEvent(14, Mouse(InputEvent::Kind::MouseUp, 1, 1));  // a click
  r.AddEvent(20, Mouse(InputEvent::Kind::MouseDown, 5, 5));
  key.kind = InputEvent::Kind::KeyDown;
  r.AddEvent(22, key);  // held with the button
  r.AddEvent(25, Mouse(InputEvent::Kind::MouseUp, 5, 5));
  InputEvent lost;
  lost.kind = InputEvent::Kind::ReleaseAll;
  r.AddEvent(30, lost);
  // A cut at n counts the events before frame n. If nothing is held there, the answer is n itself;
  // otherwise it is the frame where the unbroken stretch of holding began. At 26 the button is up
  // but the key from frame 22 is still down, and the button was held when that key went down, so
  // the answer is 20 and not 22.
  const std::pair<std::uint64_t, std::uint64_t> cases[] = {
      {0, 0},   {4, 3},   {5, 5},   {11, 11}, {13, 12}, {14, 12}, {15, 15},  // the click is kept once released
      {21, 20}, {26, 20}, {30, 20},                                          // the key still held after the button
      {31, 31}, {40, 40},                                                    // the focus lost released it
  };
  for (const auto& [cut, settled] : cases) EXPECT_EQ(r.SettledBefore(cut), settled) << "cut at " << cut;
  // Before the last press, wherever the run's end came after it: the click at 12 however late the end.
  const std::pair<std::uint64_t, std::uint64_t> presses[] = {{3, 3}, {4, 3}, {12, 3}, {13, 12}, {19, 12}, {20, 12}, {23, 20}, {40, 20}};
  // Here a finished press counts as well: a cut at 19 goes back to the click at 12, where
  // SettledBefore would stay. At 23 the last press is the key on 22, but the button was already
  // held, so it goes back to 20. With no press before the cut, as at 3, the cut itself comes back.
  for (const auto& [cut, before] : presses) EXPECT_EQ(r.BeforeLastPress(cut), before) << "cut at " << cut;
}

TEST(RunRecordTest, RefusesADamagedRecordSayingWhy) {
  const std::string good = Sample().ToJson();
  // Changes the first place where the piece occurs. The pieces are spelled as ToJson writes them,
  // so a change in its spacing or number format shows up here as a piece not found.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  // A step run is a pair of length and count. Run 0 holds the two steps of 1/60, so 0.016683 is
  // run 1; a negative length and a count of zero are both refused. The expected texts are
  // fragments, found anywhere in the message.
  const struct {
    std::string text;
    std::string says;
  } cases[] = {
      {good.substr(0, good.size() / 2), "r.json: not valid JSON"},
      {"[]", "not a record of a run"},
      {replaced("\"format\":1", "\"format\":2"), "a record of format 2"},
      {replaced("\"frames\":7", "\"frames\":8"), "the steps make 7 frames, not the 8 it says"},
      {replaced("[0.016683,1]", "[-0.016683,1]"), "step run 1: expected"},
      {replaced("[0.016683,1]", "[0.016683,0]"), "step run 1: expected"},
      {replaced("\"frame\":6", "\"frame\":7"), "an input event comes after the last frame"},
      {replaced("\"seed\":4000000000", "\"seed\":5000000000"), "expected \"seed\" below 2^32"},
      {replaced("\"scene\":\"Battle\"", "\"scene\":3"), "expected a text \"scene\""},
      {replaced("\"key\":\"Alpha2\"", "\"key\":\"Nope\""), "input event 0: unknown key"},
  };
  for (const auto& c : cases) {
    try {
      RunRecord::Parse(c.text, "r.json");
      ADD_FAILURE() << "read: " << c.says;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(RunRecordTest, SaysWhyAnotherGameOrContentDoesNotReplayIt) {
  const RunRecord r = Sample();
  EXPECT_EQ(r.Mismatch("1.2.3", "00ff00ff00ff00ff"), "");
  EXPECT_NE(r.Mismatch("1.2.4", "00ff00ff00ff00ff").find("version 1.2.3 of the game, and this is version 1.2.4"), std::string::npos);
  EXPECT_NE(r.Mismatch("1.2.3", "1111111111111111").find("other content"), std::string::npos);
}

// A behaviour whose state follows every step and every click, so any difference in either shows in the dump.
class StepFollower : public Behaviour {
  FR_COMPONENT(StepFollower)
 public:
  float time = 0;
  int clicks = 0;
  float drift = 0;
  void Fields(FieldVisitor& v) override {
    Field(v, "time", time);
    Field(v, "clicks", clicks);
    Field(v, "drift", drift);
  }
  void Update() override {
    time += Time::deltaTime();
    // The pointer's x goes into the sum, so a click replayed at another place tends to show: x =
    // 103 adds 1 + 103 % 7 = 6, x = 143 adds 4.
    if (Input::GetMouseButtonDown(0)) clicks += 1 + static_cast<int>(Input::mousePosition().x) % 7;
    // Depends on both the random sequence and the step, so the two runs agree only if the random
    // numbers start from the same state.
    drift += Random::Range(0.0f, 1.0f) * Time::deltaTime();
  }
};
FR_REGISTER_COMPONENT(StepFollower);

class RunRecordReplayTest : public EngineFixture {};

TEST_F(RunRecordReplayTest, AWindowsVaryingStepsReplayToTheSameScene) {
  // Used for both runs, so that they begin with the same object and component.
  auto world = [&] { Add<StepFollower>(Make("follower")); };
  world();
  RunRecord made;
  backend.SetRunRecord(&made);
  // The small term frame * 1e-7 makes even the frames of about 0.05 differ from one another, so a
  // replay with rounded steps would drift away from the original.
  for (int frame = 0; frame < 300; ++frame) {
    // Uneven frames, as a window's are, with a click now and then.
    const double dt = (frame % 5 == 0 ? 0.05 : 1.0 / (50 + frame % 37)) + frame * 1e-7;
    if (frame % 40 == 3) {
      MouseMove({100.0f + frame, 300.0f});
      MouseDown(0, {100.0f + frame, 300.0f});
    }
    if (frame % 40 == 5) MouseUp(0, {100.0f + frame, 300.0f});
    Step(1, dt);
    // One step for each frame run, so StepAt(n) later returns the length frame n really had.
    made.AddStep(dt);
  }
  // Detached before the replay, whose own input must not be added to the record.
  backend.SetRunRecord(nullptr);
  const std::string before = DumpScene(engine());

  RunRecord replay = RunRecord::Parse(made.ToJson(), "made.json");
  // Without events the replay would say nothing about input.
  ASSERT_GT(replay.events().size(), 0u);
  // The restart comes first, then the script and the world, so that the second run starts from a
  // fresh engine with its input ready before frame 0.
  Restart();
  backend.script() = InputScript(replay.events());
  world();
  for (std::uint64_t frame = 0; frame < replay.frames(); ++frame) Step(1, replay.StepAt(frame));
  EXPECT_EQ(DumpScene(engine()), before);
}

}  // namespace
}  // namespace fr::test
