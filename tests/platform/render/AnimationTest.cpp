/*
 * Exercises the Animator through a small JSON controller: clip events, root motion, sprite frames,
 * curves, transitions, parameters and the errors for bad input. Before each test the fixture
 * writes a content folder, restarts the engine on it and builds a unit with a Head child, a sprite
 * renderer, an event receiver and an animator. Tests move time, either by Advance on the animator
 * or by stepping the engine, and check what changed. Events reach EventLog, which records them in
 * one shared list, so their order and number can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

// Outlives each test, so SetUp must clear it or events from one test would be counted in the next.
std::vector<std::string> fired;

class EventLog : public Behaviour {
  FR_COMPONENT(EventLog)
 public:
  void Step(int foot) { fired.push_back("step " + std::to_string(foot)); }
  void Hit() { fired.push_back("hit"); }
  // The bound names are what a clip event's "function" field refers to; an event whose "int" is 2
  // ends up as "step 2".
  void Methods(MethodBinder& m) override {
    m.Method("Step", &EventLog::Step);
    m.Method("Hit", &EventLog::Hit);
  }
};
FR_REGISTER_COMPONENT(EventLog);

const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="100"><rect width="50" height="100"/></svg>)";

// The walk events are listed with 0.75 before 0.25 on purpose: they must fire by time, not by
// place in the list. Walk gives no "loop" and is expected to repeat, while attack and dead turn
// looping off.
const char* kController = R"({
  "parameters": {"Speed": {"type": "float", "default": 1}, "Attack": {"type": "trigger"}, "isDead": {"type": "bool"}},
  "clips": {
    "walk": {"length": 1, "rootMotion": 0.5, "frames": [[0, "a"], [0.5, "b"]],
             "curves": [{"path": "Head", "property": "rotation", "keys": [[0, 0], [1, 90]]}],
             "events": [{"time": 0.75, "function": "Step", "int": 2}, {"time": 0.25, "function": "Step", "int": 1}]},
    "attack": {"length": 0.5, "loop": false, "events": [{"time": 0.5, "function": "Hit"}]},
    "dead": {"length": 1, "loop": false}
  },
  "states": {
    "Walk": {"clip": "walk", "speedParameter": "Speed", "transitions": [{"to": "Attack", "conditions": [["Attack", "if"]]}]},
    "Attack": {"clip": "attack", "transitions": [{"to": "Walk", "exitTime": 1}]},
    "Dead": {"clip": "dead"}
  },
  "defaultState": "Walk",
  "anyState": [{"to": "Dead", "conditions": [["isDead", "if"]]}]
})";

class AnimationTest : public EngineFixture {
 protected:
  // The content must be on disk before Restart reads it, and the objects are made after Restart so
  // that they belong to the restarted engine.
  void SetUp() override {
    fired.clear();
    files.Write("project.json", R"({"tags": [], "layers": []})");
    files.Write("scenes/scenes.json", R"(["Empty"])");
    files.Write("scenes/Empty.json", R"({"objects": []})");
    files.Write("sprites/a.svg", kSvg);
    files.Write("sprites/b.svg", kSvg);
    files.Write("sprites/b.json", R"({"pivot": [0.5, 0]})");
    files.Write("animations/unit.json", kController);
    Restart(files.path());
    unit = Make("unit");
    head = Make("Head", unit);
    renderer = Add<SpriteRenderer>(unit);
    Add<EventLog>(unit);
    animator = Add<Animator>(unit);
    animator->controller = engine().content().Load<AnimatorController>("unit");
  }
  TempContent files;
  GameObject* unit = nullptr;
  GameObject* head = nullptr;
  SpriteRenderer* renderer = nullptr;
  Animator* animator = nullptr;
};

using Fired = std::vector<std::string>;

TEST_F(AnimationTest, EventsFireOnceEachAndInOrderEvenAcrossAFrameJump) {
  // The clip goes from 0 to 0.3 and passes the event at 0.25. The next call ends at 0.6, short of
  // 0.75, so nothing is added.
  animator->Advance(0.3f);
  EXPECT_EQ(fired, (Fired{"step 1"}));
  animator->Advance(0.3f);
  EXPECT_EQ(fired, (Fired{"step 1"}));
  animator->Advance(2.0f);  // 0.6 -> 2.6: passes 0.75, 1.25, 1.75, 2.25
  EXPECT_EQ(fired, (Fired{"step 1", "step 2", "step 1", "step 2", "step 1"}));
}

TEST_F(AnimationTest, SpeedScalesTimeAndZeroStopsEverything) {
  // The "Speed" parameter is the walk state's speedParameter, so zero holds both the events and
  // the root motion still for all 120 steps.
  animator->SetFloat("Speed", 0.0f);
  const Vector3 start = unit->transform()->position();
  Step(120);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(unit->transform()->position(), start);
  animator->SetFloat("Speed", 2.0f);
  animator->speed = 0.5f;  // 2 x 0.5: real time
  // Half a second at rate 1 passes the event at 0.25 but not the one at 0.75, so exactly one is
  // recorded. The zero time scale then keeps the second from firing.
  AdvanceSeconds(0.5);
  EXPECT_EQ(fired, (Fired{"step 1"}));
  Time::SetTimeScale(0.0f);
  Step(60);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(AnimationTest, RootMotionGoesAlongTheFacingAndComposesWithCode) {
  // One second of walk moves the unit by its rootMotion of 0.5, towards negative x while the scale
  // is positive.
  animator->Advance(1.0f);
  EXPECT_NEAR(unit->transform()->position().x, -0.5f, 1e-5f);
  unit->transform()->SetPosition({10, 0});  // code moves it; motion goes on from there
  // The mirrored scale turns the motion towards positive x. At Speed 2, one second plays two
  // seconds of clip: 2 x 0.5 = 1 unit, from 10 to 11.
  unit->transform()->SetLocalScale({-1, 1, 1});
  animator->SetFloat("Speed", 2.0f);
  animator->Advance(1.0f);
  EXPECT_NEAR(unit->transform()->position().x, 11.0f, 1e-5f);
}

TEST_F(AnimationTest, FramesAndCurvesFollowTheClipTime) {
  EXPECT_EQ(renderer->sprite, nullptr);  // the controller was set after Awake: the first step starts it
  // Advancing by zero still starts the default state and shows the frame at time 0.
  animator->Advance(0.0f);
  ASSERT_NE(renderer->sprite, nullptr);
  EXPECT_EQ(renderer->sprite->path, "a");
  // A frame holds from its own time onwards, so exactly 0.5 already shows "b". The pivot comes
  // from b.json, the 50 x 100 pixel drawing measures 0.5 x 1 units, and the curve from 0 to 90 is
  // halfway, at 45.
  animator->Advance(0.5f);
  EXPECT_EQ(renderer->sprite->path, "b");
  EXPECT_EQ(renderer->sprite->pivot, (Vector2{0.5f, 0.0f}));
  EXPECT_EQ(renderer->sprite->size, (Vector2{0.5f, 1.0f}));
  EXPECT_NEAR(head->transform()->localRotation(), 45.0f, 1e-4f);
  animator->Advance(0.6f);  // loops round to 0.1
  EXPECT_EQ(renderer->sprite->path, "a");
}

// Curve targets are found once; the animator must find them again when the tree under it changes.
TEST_F(AnimationTest, CurvesFollowTheObjectThatHoldsTheirPathNow) {
  animator->Advance(0.5f);
  EXPECT_NEAR(head->transform()->localRotation(), 45.0f, 1e-4f);
  GameObject* old = head;
  // The old head loses both the name and the parent that made it match the path "Head"; the new
  // object then takes over that path.
  head->name = "OldHead";
  head->transform()->SetParent(nullptr);
  GameObject* fresh = Make("Head", unit);
  // The clip is now at 0.75, so the curve gives 0.75 x 90 = 67.5 to the new head, while the old
  // one keeps the 45 it was last given.
  animator->Advance(0.25f);
  EXPECT_NEAR(fresh->transform()->localRotation(), 67.5f, 1e-4f);
  EXPECT_NEAR(old->transform()->localRotation(), 45.0f, 1e-4f) << "no longer under the animator";
  Destroy(fresh);
  Step();
  animator->Advance(0.25f);  // nothing at the path: the curve is skipped
  EXPECT_EQ(unit->transform()->childCount(), 0);
}

TEST_F(AnimationTest, TransitionsUseTriggersAndExitTimes) {
  animator->SetTrigger("Attack");
  animator->Advance(0.1f);
  EXPECT_TRUE(animator->IsInState("Attack"));
  // The attack clip is 0.5 long and its exitTime of 1 means the full length, so the state must
  // hold until the third advance passes the end. The event at 0.5 sits on that very end and must
  // not be lost when the state changes.
  animator->Advance(0.3f);
  EXPECT_TRUE(animator->IsInState("Attack"));
  animator->Advance(0.3f);  // reaches the end: the end event fires once, then back to Walk
  EXPECT_EQ(fired, (Fired{"hit"}));
  EXPECT_TRUE(animator->IsInState("Walk"));
  animator->Advance(0.01f);
  EXPECT_TRUE(animator->IsInState("Walk"));  // the trigger was used up
  // Unlike a trigger, a bool stays true, so the any-state condition still holds on later advances.
  // Entering Dead again would put its time back to the start, which the last check would notice.
  animator->SetBool("isDead", true);
  animator->Advance(0.01f);
  EXPECT_TRUE(animator->IsInState("Dead"));
  animator->Advance(0.5f);
  EXPECT_TRUE(animator->IsInState("Dead"));  // any-state does not re-enter the current state
  EXPECT_GT(animator->normalizedTime(), 0.4f);
}

TEST_F(AnimationTest, AParameterIdIsTheSameForEveryController) {
  files.Write("animations/other.json", R"({"parameters": {"Run": {"type": "float"}, "isDead": {"type": "bool"}},
      "clips": {"c": {"length": 1}}, "states": {"S": {"clip": "c"}}})");
  auto* other = Add<Animator>(Make("other"));
  other->controller = engine().content().Load<AnimatorController>("other");
  // An id stands for the name and not for a position in one controller's list, so code can look it
  // up once and use it with every animator.
  const int dead = Animator::ParameterId("isDead");
  EXPECT_EQ(Animator::ParameterId("isDead"), dead);
  EXPECT_NE(Animator::ParameterId("Speed"), dead);
  animator->SetBool(dead, true);  // the third parameter here, the second there
  other->SetBool(dead, true);
  EXPECT_TRUE(animator->GetBool(dead));
  EXPECT_TRUE(other->GetBool(dead));
  EXPECT_TRUE(other->GetBool("isDead")) << "the name and its id are one parameter";
  animator->Advance(0.01f);
  EXPECT_TRUE(animator->IsInState("Dead"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AnimationTest, UnknownParametersAndMissingReceiversAreReportedOnce) {
  // Three rounds make six bad calls but only two different mistakes, one an unknown name and one a
  // wrong type, so two errors are expected.
  for (int i = 0; i < 3; ++i) {
    animator->SetBool("nope", true);
    animator->SetBool(Animator::ParameterId("Speed"), true);  // a float, not a bool
  }
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Animator on 'unit': there is no bool parameter \"nope\""));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Animator on 'unit': there is no bool parameter \"Speed\""));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f) << "a call of the wrong type changes nothing";
  log.Clear();
  Destroy(unit->GetComponent<EventLog>());
  Step();
  // The two advances pass the events at 0.25, 0.75 and 1.25 with no component left to receive
  // "Step", yet only one error is logged.
  animator->Advance(0.3f);
  animator->Advance(1.0f);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);  // reported once, not at every step
}

TEST_F(AnimationTest, ABadControllerNamesItsPlace) {
  struct Case {
    const char* clip;   // the clip "c"
    const char* state;  // the state "S", playing "c"
    const char* extra;  // more top-level fields
    const char* pointer;
    const char* problem;
  };
  // Most rows put another JSON type where a list belongs. The rest name a state that does not
  // exist, a length beyond the float range, and 4294967296, which is 2^32 and so does not fit in
  // 32 bits.
  const Case cases[] = {
      {R"({"length": 1})", R"({"clip": "c", "transitions": [{"to": "Nowhere", "exitTime": 1}]})", "", "/states/S/transitions/0/to",
       "there is no state \"Nowhere\""},
      {R"({"length": 1, "curves": {"path": "Head"}})", R"({"clip": "c"})", "", "/clips/c/curves", "expected a list"},
      {R"({"length": 1, "frames": 3})", R"({"clip": "c"})", "", "/clips/c/frames", "expected a list"},
      {R"({"length": 1, "events": "Hit"})", R"({"clip": "c"})", "", "/clips/c/events", "expected a list"},
      {R"({"length": 1, "curves": [{"property": "rotation", "keys": {"0": 1}}]})", R"({"clip": "c"})", "", "/clips/c/curves/0/keys",
       "expected a list"},
      {R"({"length": 1})", R"({"clip": "c", "transitions": [{"to": "S", "conditions": "always"}]})", "",
       "/states/S/transitions/0/conditions", "expected a list"},
      {R"({"length": 1})", R"({"clip": "c", "transitions": {"to": "S"}})", "", "/states/S/transitions", "expected a list"},
      {R"({"length": 1})", R"({"clip": "c"})", R"(, "anyState": {"to": "S"})", "/anyState", "expected a list"},
      {R"({"length": 1e39})", R"({"clip": "c"})", "", "/clips/c/length", "expected a number a float can hold (at most 3.4e38 in size)"},
      {R"({"length": 1, "events": [{"function": "Hit", "int": 4294967296}]})", R"({"clip": "c"})", "", "/clips/c/events/0/int",
       "expected a 32-bit integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    // The pieces join into one object with "clips" and "states"; extra brings its own leading
    // comma, so an empty one leaves the JSON valid. Each pass overwrites the same file, so only
    // one bad controller exists at a time.
    files.Write("animations/bad.json",
                std::string(R"({"clips": {"c": )") + c.clip + R"(}, "states": {"S": )" + c.state + "}" + c.extra + "}");
    try {
      // No object uses this controller, so the error must come from the restart itself.
      // ADD_FAILURE, unlike FAIL, lets the remaining rows run.
      Restart(files.path());
      ADD_FAILURE();
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), (files.path() / "animations/bad.json").string());
      EXPECT_EQ(e.jsonPath(), c.pointer);
      EXPECT_EQ(e.problem(), c.problem);
    }
  }
}

}  // namespace
}  // namespace fr::test
