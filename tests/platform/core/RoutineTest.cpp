/*
 * Drives routines on a live engine and checks when they run, pause and end. The test behaviour's
 * routines append words to a shared trace, and some hold guards that count live coroutine frames;
 * the tests start them, step frames or seconds, and compare what was written. Both records live at
 * file scope and outlast a test, so the fixture resets them before it adds a fresh runner.
 * Comparing the trace in full also shows what must not have run yet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

std::vector<std::string> trace;
int liveGuards = 0;

// Counts frames alive, to see that a stopped routine's frame (and its locals) is really destroyed.
struct Guard {
  Guard() { ++liveGuards; }
  ~Guard() { --liveGuards; }
  // A copy would not raise the count, yet its destructor would lower it, so the count would drift
  // below the frames alive.
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
};

class Runner : public Behaviour {
  FR_COMPONENT(Runner)
 public:
  bool flag = false;

  Routine Seconds(float s) {
    Guard g;
    trace.push_back("begin");
    co_await WaitForSeconds{s};
    trace.push_back("after seconds");
  }
  Routine Realtime(float s) {
    co_await WaitForSecondsRealtime{s};
    trace.push_back("after realtime");
  }
  Routine Frames(int n) {
    // Waits before it writes, so starting it leaves the trace empty until a later step. With n =
    // 2, started before the first step, frames 0 and 1 write one line each.
    for (int i = 0; i < n; ++i) {
      co_await NextFrame{};
      trace.push_back("frame " + std::to_string(Time::frameCount()));
    }
  }
  Routine Until() {
    // The condition reads flag through this at each poll, so a test can change it between steps.
    co_await WaitUntil{[this] { return flag; }};
    trace.push_back("until");
    co_await WaitWhile{[this] { return flag; }};
    trace.push_back("while");
  }
  Routine Inner(int tag) {
    Guard g;
    trace.push_back("inner " + std::to_string(tag) + " start");
    co_await NextFrame{};
    trace.push_back("inner " + std::to_string(tag) + " end");
  }
  Routine Outer() {
    Guard g;
    trace.push_back("outer start");
    co_await Inner(1);
    trace.push_back("outer middle");
    co_await Inner(2);
    trace.push_back("outer end");
  }
  Routine StopsItself() {
    trace.push_back("before stop");
    StopAllCoroutines();
    // The stop above does not cut the running code short; this wait is where the routine ends, so
    // the line after it is not reached.
    co_await NextFrame{};
    trace.push_back("never");
  }
  Routine Immediate() {
    trace.push_back("immediate");
    // With no wait in the body, co_return is what makes this function a coroutine.
    co_return;
  }
};
FR_REGISTER_COMPONENT(Runner);

class RoutineTest : public EngineFixture {
 protected:
  void SetUp() override {
    trace.clear();
    liveGuards = 0;
    runner = Add<Runner>(Make("runner"));
  }
  Runner* runner = nullptr;
};

using Trace = std::vector<std::string>;

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitAndResumesOnALaterFrame) {
  runner->StartCoroutine(runner->Frames(2));
  EXPECT_TRUE(trace.empty());
  Coroutine c = runner->StartCoroutine(runner->Immediate());
  EXPECT_EQ(trace, (Trace{"immediate"}));
  EXPECT_FALSE(c.IsRunning());
  Step(3);
  EXPECT_EQ(trace, (Trace{"immediate", "frame 0", "frame 1"}));
}

TEST_F(RoutineTest, ScaledWaitsStretchWithTheTimeScaleAndFreezeAtZero) {
  runner->StartCoroutine(runner->Seconds(1.0f));
  Time::SetTimeScale(0.5f);
  Step(100);  // 100 frames of 1/60 s at half speed: 0.83 game seconds
  EXPECT_EQ(trace, (Trace{"begin"}));
  Time::SetTimeScale(0.0f);
  Step(600);
  EXPECT_EQ(trace, (Trace{"begin"}));
  Time::SetTimeScale(0.5f);
  // 25 more frames at half speed add 0.21 s to the 0.83 s from before the freeze, which passes the
  // 1 s wait.
  Step(25);
  EXPECT_EQ(trace, (Trace{"begin", "after seconds"}));
  EXPECT_EQ(liveGuards, 0);
}

TEST_F(RoutineTest, RealtimeWaitsIgnoreTheTimeScale) {
  Time::SetTimeScale(0.0f);
  runner->StartCoroutine(runner->Realtime(0.5f));
  // 29 frames are 0.483 s and 31 are 0.517 s, either side of the 0.5 s wait.
  Step(29);
  EXPECT_TRUE(trace.empty());
  Step(2);
  EXPECT_EQ(trace, (Trace{"after realtime"}));
}

TEST_F(RoutineTest, WaitUntilAndWaitWhile) {
  runner->StartCoroutine(runner->Until());
  Step(3);
  EXPECT_TRUE(trace.empty());
  runner->flag = true;
  Step();
  EXPECT_EQ(trace, (Trace{"until"}));
  Step(2);
  runner->flag = false;
  Step();
  EXPECT_EQ(trace, (Trace{"until", "while"}));
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParent) {
  Coroutine c = runner->StartCoroutine(runner->Outer());
  EXPECT_EQ(trace, (Trace{"outer start", "inner 1 start"}));
  EXPECT_EQ(liveGuards, 2);
  Step();
  // The parent goes on in the same frame as its nested routine ends.
  EXPECT_EQ(trace, (Trace{"outer start", "inner 1 start", "inner 1 end", "outer middle", "inner 2 start"}));
  EXPECT_TRUE(c.IsRunning());
  Step();
  EXPECT_EQ(trace.back(), "outer end");
  EXPECT_FALSE(c.IsRunning());
  EXPECT_EQ(liveGuards, 0);
}

TEST_F(RoutineTest, StopByHandleDestroysTheWholeNestedChain) {
  Coroutine outer = runner->StartCoroutine(runner->Outer());
  Coroutine other = runner->StartCoroutine(runner->Frames(5));
  EXPECT_EQ(liveGuards, 2);
  runner->StopCoroutine(outer);
  EXPECT_EQ(liveGuards, 0);
  EXPECT_FALSE(outer.IsRunning());
  EXPECT_TRUE(other.IsRunning());
  Step(2);
  EXPECT_EQ(trace, (Trace{"outer start", "inner 1 start", "frame 0", "frame 1"}));
}

TEST_F(RoutineTest, ARoutineStoppingItselfEndsAtItsNextWait) {
  runner->StartCoroutine(runner->StopsItself());
  Step(3);
  EXPECT_EQ(trace, (Trace{"before stop"}));
  EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(RoutineTest, OwnerDestroyedOrDeactivatedEndsItsRoutines) {
  runner->StartCoroutine(runner->Seconds(0.1f));
  GameObject* other = Make("other");
  auto* second = Add<Runner>(other);
  second->StartCoroutine(second->Seconds(0.1f));
  EXPECT_EQ(liveGuards, 2);
  Destroy(runner->gameObject());
  other->SetActive(false);
  EXPECT_EQ(liveGuards, 1);  // deactivation ends at once; destruction at the end of the frame
  Step();
  EXPECT_EQ(liveGuards, 0);
  other->SetActive(true);
  // Far longer than the 0.1 s waits: reactivating the object does not bring its ended routine
  // back.
  AdvanceSeconds(0.5);
  EXPECT_EQ(trace, (Trace{"begin", "begin"}));
}

TEST_F(RoutineTest, ParentDeactivationEndsChildRoutines) {
  GameObject* parent = Make("parent");
  runner->transform()->SetParent(parent->transform());
  runner->StartCoroutine(runner->Frames(3));
  // The runner's own active flag is untouched; an inactive ancestor is enough.
  parent->SetActive(false);
  Step(3);
  EXPECT_TRUE(trace.empty());
}

TEST_F(RoutineTest, DisabledBehaviourKeepsItsRoutines) {
  runner->StartCoroutine(runner->Frames(2));
  // Disabling the component, unlike deactivating its object, does not end the routine.
  runner->SetEnabled(false);
  Step(3);
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
  runner->gameObject()->SetActive(false);
  Coroutine c = runner->StartCoroutine(runner->Frames(1));
  EXPECT_FALSE(c);
  EXPECT_EQ(liveGuards, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "a routine cannot start on 'runner': the object is inactive"));
}

TEST_F(RoutineTest, InvokeCallsAfterItsDelayAndRepeats) {
  int single = 0;
  runner->Invoke([&] { ++single; }, 0.5f);
  Step(29);
  EXPECT_EQ(single, 0);
  Step(2);
  EXPECT_EQ(single, 1);
  AdvanceSeconds(1.0);
  EXPECT_EQ(single, 1);

  int repeated = 0;
  runner->Invoke([&] { ++repeated; }, 0.0f);
  // Still pending: a delay of zero waits for a step instead of calling inside Invoke.
  EXPECT_TRUE(runner->IsInvoking());
  Step();
  EXPECT_EQ(repeated, 1);
  runner->Invoke([&] { ++repeated; }, 10.0f);
  runner->CancelInvoke();
  // Runs past the 10 s delay, so a call that survived the cancel would raise the count to 2.
  AdvanceSeconds(11.0);
  EXPECT_EQ(repeated, 1);
}

}  // namespace
}  // namespace fr::test
