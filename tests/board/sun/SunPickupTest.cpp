/*
 * Follows sun pickups from creation to banking on a simulated clock and checks the total, the run
 * statistics, the sound and the object's removal against each other. A click or the pickup's own
 * delay collects it; its value is then counted into the manager's total while the object flies to
 * the counter. The fixture builds a bare scene with a camera so that clicks on world positions
 * reach the colliders, and tests that need a manager add it themselves. The last test runs the
 * shipped battle scene instead, from a raised wave event to the sunflower row's extra sun.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/sun/SunScript.h"
#include "board/sun/SunValue.h"
#include "board/sun/SunValueManager.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/RunStatistics.h"
#include "support/EngineFixture.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

// Where a pickup's object stood when it went.
struct LastPlace final : Behaviour {
  FR_COMPONENT(LastPlace)
 public:
  // Must be set before the object is destroyed and must point to something that outlives it,
  // because OnDestroy writes through it unchecked.
  Vector3* out = nullptr;
  void OnDestroy() override { *out = transform()->position(); }
};
FR_REGISTER_COMPONENT(LastPlace);

const Vector2 kCounter{-9.0f, 4.9f};

// A camera at the origin (100 pixels a unit) and a sun manager that counts without labels.
class SunPickupTest : public EngineFixture {
 protected:
  void SetUp() override {
    files.Write("project.json", R"({"tags": [], "layers": ["UI"], "sortingLayers": ["Sun"]})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    Restart(files.path());
    sunClip.path = "sun";
    GameObject* eye = Make("Camera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition({0, 0, -10});
    Add<Camera>(eye);
  }

  void AddManager(int total, float updateDuration) {
    manager = Add<SunValueManager>(Make("GameManager"));
    manager->totalValue = total;
    manager->updateDuration = updateDuration;
  }

  // Returns the pickup before its first tick, so a test can still change its delay or flight time
  // and have the pickup start with them.
  SunValue* Pickup(Vector2 at, int value = 1) {
    GameObject* p = Make("Sun");
    p->transform()->SetPosition(at);
    Add<SpriteRenderer>(p)->SetSortingLayerName("Sun");
    auto* collider = Add<CircleCollider2D>(p);
    collider->isTrigger = true;
    collider->SetRadius(0.35f);
    auto* sun = Add<SunValue>(p);
    sun->value = value;
    sun->targetPosition = kCounter;
    sun->collectSound = &sunClip;
    return sun;
  }

  // Screen y grows downwards, so world y is subtracted: world (1, -1) becomes pixel (1060, 640),
  // with (960, 540) as the centre.
  static Vector2 Screen(Vector2 world) { return {960.0f + 100.0f * world.x, 540.0f - 100.0f * world.y}; }

  int SunSounds() { return backend.audio().plays("sun"); }

  TempContent files;
  AudioClip sunClip;
  SunValueManager* manager = nullptr;
};

TEST_F(SunPickupTest, APickupAddsItsValueOnceHoweverItIsCollected) {
  struct Case {
    const char* what;
    std::vector<double> presses;  // seconds after the pickup's first tick
  };
  const std::vector<Case> cases{
      {"nobody clicks: its delay collects it", {}},
      {"clicked twice", {0.5, 0.8}},
      {"clicked, then its delay runs out", {1.0}},
      {"clicked in the frame its delay runs out", {3.0}},
  };
  AddManager(10, 0.0f);
  Step();
  // Clearing here keeps the manager's start-up messages out of the error count at the end of the
  // test.
  log.Clear();  // the manager has no labels to show
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int total = manager->totalValue;
    const long long collected = RunStatistics::Current().sunCollected;
    const int sounds = SunSounds();
    const Vector2 at{1.0f, -1.0f};
    SunValue* sun = Pickup(at, 3);
    sun->moveDuration = 30.0f;  // slow enough that a second press still finds it
    const Ref<SunValue> alive(sun);
    // The first tick starts the pickup's delay, so the clock is read only after it and the press
    // times are measured from there.
    Step();
    const double start = engine().clock().time();
    // Steps until the next frame would reach the press time, so the Step after MouseDown lands on
    // it. With a press at 3.0 that same frame also ends the delay; the 1e-6 absorbs rounding in
    // the summed frame times.
    for (double press : c.presses) {
      while (engine().clock().time() + kFrame < start + press - 1e-6) Step();
      EXPECT_TRUE(sun->IsInvoking()) << "its delay is still to run out";
      MouseMove(Screen(at));
      MouseDown(0, Screen(at));
      Step();
      EXPECT_TRUE(sun->collected);
      // A click does not cancel the pending delay: after presses at 0.5, 0.8 or 1.0 it is still to
      // fire, which is why a second collection has to be ignored.
      EXPECT_EQ(sun->IsInvoking(), press < 3.0) << "the press and the delay meet in one frame";
      MouseUp(0, Screen(at));
      Step();
    }
    // Whatever the presses used up, each case ends 3.5 seconds after the first tick, past the 3
    // second delay.
    AdvanceSeconds(start + 3.5 - engine().clock().time());
    // The lines below read through the raw pointer, so the test must stop here if the pickup has
    // gone.
    ASSERT_TRUE(alive);
    EXPECT_TRUE(sun->collected);
    EXPECT_EQ(manager->totalValue, total + 3);
    EXPECT_EQ(RunStatistics::Current().sunCollected, collected + 3);
    EXPECT_EQ(SunSounds(), sounds + 1);
    // The 30 second flight would leave this pickup near the spot where the next case places and
    // clicks its own.
    Destroy(sun->gameObject());
    Step();
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SunPickupTest, CountsRunningTogetherAndSpendingMeanwhileLoseNoSun) {
  AddManager(10, 0.5f);
  for (float x : {-2.0f, 0.0f, 2.0f}) Pickup({x, 0.0f});
  SunValue* late = Pickup({0.0f, -2.0f});
  late->collectDelay = 60.0f;
  AdvanceSeconds(3.2);  // three collected themselves at 3 s, their counts running
  // The counts take 0.5 seconds and have run for about 0.2, so the total has not moved yet.
  EXPECT_EQ(manager->totalValue, 10);
  manager->totalValue -= 2;  // a purchase while they count
  manager->SetScore(manager->totalValue);
  late->CollectSun();
  AdvanceSeconds(1.0);
  // Four suns of value 1 arrive and the purchase of 2 stays paid: 10 + 4 - 2 = 12. A count that
  // wrote back a total remembered from its start would lose one or the other.
  EXPECT_EQ(manager->totalValue, 10 + 4 - 2);
  // Spending lowers the total but not the number of suns collected.
  EXPECT_EQ(RunStatistics::Current().sunCollected, 4);
}

TEST_F(SunPickupTest, TheFlightEndsExactlyAtTheCounterAndRemovesThePickup) {
  AddManager(0, 0.0f);
  SunValue* sun = Pickup({3.0f, -2.0f});
  // A depth other than zero shows that the flight moves x and y only and leaves z alone.
  sun->transform()->SetPosition({3.0f, -2.0f, 0.25f});
  Vector3 last;
  Add<LastPlace>(sun->gameObject())->out = &last;
  const Ref<GameObject> pickup(sun->gameObject());
  Step();
  sun->CollectSun();
  // Half of a one second flight: the midpoint between (3, -2) and (-9, 4.9) is (-3, 1.45).
  AdvanceSeconds(0.5);
  const Vector3 halfway = pickup->transform()->position();
  EXPECT_NEAR(halfway.x, (3.0f + kCounter.x) / 2, 0.2f);
  EXPECT_NEAR(halfway.y, (-2.0f + kCounter.y) / 2, 0.2f);
  AdvanceSeconds(0.6);
  EXPECT_FALSE(pickup);
  // Compared exactly, so the last step has to place the pickup on the target rather than merely
  // close to it.
  EXPECT_EQ(last, (Vector3{kCounter.x, kCounter.y, 0.25f}));
}

TEST_F(SunPickupTest, WithoutAManagerItSaysSoAndStillSoundsAndFlies) {
  SunValue* sun = Pickup({0.0f, 0.0f}, 5);
  const Ref<GameObject> pickup(sun->gameObject());
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SunValueManager not found in the scene."));
  Click(Screen({0.0f, 0.0f}));
  EXPECT_TRUE(sun->collected);
  EXPECT_EQ(SunSounds(), 1);
  AdvanceSeconds(1.1);
  EXPECT_FALSE(pickup);
  // With no manager to bank it, the sun of 5 is not counted as collected either.
  EXPECT_EQ(RunStatistics::Current().sunCollected, 0);
}

TEST_F(SunPickupTest, AFallingSunRestsAtItsDrawnHeightThenExpires) {
  GameObject* p = Make("Falling");
  p->transform()->SetPosition({1.5f, 5.0f});
  auto* fall = Add<SunScript>(p);
  fall->targetYMin = -1.0f;
  fall->targetYMax = 2.0f;
  fall->destroyDelay = 2.0f;
  const Ref<GameObject> sun(p);
  // The target height is drawn during this tick, so the range has to be set before it.
  Step();
  const float targetY = fall->targetY;
  EXPECT_GE(targetY, -1.0f);
  EXPECT_LE(targetY, 2.0f);
  // At 5 units a second it needs (5 - targetY) / 5 seconds; a frame earlier it is still above.
  const double fallSeconds = (5.0 - targetY) / 5.0;
  // A target of 1, for example, takes 0.8 seconds; stopping two frames short leaves room for
  // rounding.
  AdvanceSeconds(fallSeconds - 2 * kFrame);
  EXPECT_FALSE(fall->reachedTarget);
  EXPECT_GT(p->transform()->position().y, targetY);
  AdvanceSeconds(2 * kFrame);
  EXPECT_TRUE(fall->reachedTarget);
  EXPECT_EQ(p->transform()->position(), (Vector3{1.5f, targetY, 0.0f}));
  // The 2 seconds of destroyDelay run from the landing, not from creation: the sun is still there
  // 1.9 seconds after it and gone at 2.1.
  AdvanceSeconds(1.9);
  ASSERT_TRUE(sun);
  EXPECT_EQ(p->transform()->position().y, targetY);
  AdvanceSeconds(0.2);
  EXPECT_FALSE(sun);
}

class SunBattleTest : public EngineFixture {};

// The shipped battle: five suns per cleared wave land on the lawn, a press on one banks it at once and
// the rest bank themselves; the first sunflower of the row then adds one more sun per cleared wave.
TEST_F(SunBattleTest, ClearedWavesDropSunsOnTheLawnAndTheSunflowerRowAddsOne) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  Step(2);
  SunValueManager* bank = SunValueManager::Instance();
  ZombieSpawner* waves = ZombieSpawner::Instance();
  ASSERT_NE(bank, nullptr);
  ASSERT_NE(waves, nullptr);
  const int start = bank->totalValue;
  waves->OnWaveStart.Raise();
  std::vector<SunValue*> suns = FindObjectsOfType<SunValue>();
  ASSERT_EQ(suns.size(), 5u);
  // Long enough for the suns to land, yet short of the 3 seconds after which they collect
  // themselves.
  AdvanceSeconds(2.0);
  SunValue* lowest = suns.front();
  for (SunValue* sun : suns) {
    const Vector3 p = sun->transform()->position();
    EXPECT_TRUE(sun->GetComponent<SunScript>()->reachedTarget);
    EXPECT_TRUE(p.x >= -7.0f && p.x <= 3.0f && p.y >= -2.3f && p.y <= 3.9f) << "on the lawn: " << p.x << ", " << p.y;
    if (p.y < lowest->transform()->position().y) lowest = sun;
  }
  const Vector3 at = lowest->transform()->position();
  Click({960.0f + 100.0f * at.x, 540.0f - 100.0f * at.y});
  for (SunValue* sun : suns) EXPECT_EQ(sun->collected, sun == lowest);
  AdvanceSeconds(2.5);
  EXPECT_TRUE(FindObjectsOfType<SunValue>().empty());
  EXPECT_EQ(bank->totalValue, start + 5);
  EXPECT_EQ(RunStatistics::Current().sunCollected, 5);

  // The five banked suns have put the first sunflower in the row, so the next wave brings 5 + 1
  // suns.
  ASSERT_EQ(bank->instantiatedPrefabs.size(), 1u);
  waves->OnWaveStart.Raise();
  // The sunflower makes its sun about a second after the wave, later than the five dropped ones,
  // and the check below expects it last in the list.
  AdvanceSeconds(1.2);
  std::vector<SunValue*> next = FindObjectsOfType<SunValue>();
  ASSERT_EQ(next.size(), 6u);
  EXPECT_GT(next.back()->transform()->position().y, 4.0f) << "the sunflower's sun, in the top bar";
  AdvanceSeconds(4.5);
  EXPECT_EQ(bank->totalValue, start + 11);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace fr::test
