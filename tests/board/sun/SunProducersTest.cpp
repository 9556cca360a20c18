/*
 * Checks the components that create suns and the ones that move them: the wave-driven spawner and
 * sunflower, the interval-driven dropper and generator, and the falling controller. The fixture
 * supplies a wave spawner whose event the tests raise by hand, plus templates carrying the
 * "Pickup" tag, so produced suns are counted by tag whichever component made them. A producer is
 * configured first and then ticked, so that it is listening or timing before a wave is raised or
 * the clock is read. Timed checks look just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/sun/MoreSun.h"
#include "board/sun/SunSpawner.h"
#include "board/sun/SunflowerScript.h"
#include "board/sun/SunlightController.h"
#include "board/sun/SunlightDropper.h"
#include "board/sun/SunlightGenerator.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

// A bare wave spawner whose wave-cleared event the tests raise, and two sun templates tagged "Pickup":
// a plain one and one with a rigid body.
class SunProducersTest : public EngineFixture {
 protected:
  void SetUp() override {
    files.Write("project.json", R"({"tags": ["Pickup", "TargetZone"], "layers": ["UI"], "sortingLayers": []})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    files.Write("templates/Sun.json", R"({"name": "Sun", "tag": "Pickup"})");
    files.Write("templates/BodySun.json",
                R"({"name": "BodySun", "tag": "Pickup", "components": [{"type": "Rigidbody2D", "gravityScale": 0}]})");
    Restart(files.path());
    // Templates can be loaded only after Restart has been pointed at the directory they were
    // written to.
    sunTemplate = Resources::Load<GameObject>("Sun");
    waves = Add<ZombieSpawner>(Make("ZombieSpawner"));
    Step();
    log.Clear();  // the bare spawner misses its labels
  }

  std::vector<GameObject*> Pickups() const {
    std::vector<GameObject*> live;
    for (GameObject* p : GameObject::FindGameObjectsWithTag("Pickup")) {
      // A destroyed object may still be found until its removal is carried out, so those already
      // marked are left out of the count.
      if (!p->destroyPending()) live.push_back(p);
    }
    return live;
  }

  TempContent files;
  GameObject* sunTemplate = nullptr;
  ZombieSpawner* waves = nullptr;
};

TEST_F(SunProducersTest, TheSpawnerDropsItsCountAtRandomXForEachClearedWave) {
  auto* drops = Add<SunSpawner>(Make("SunSpawner"));
  drops->sunPrefab.Reset(sunTemplate);
  // Gives the spawner a tick to subscribe; a wave raised earlier would find no listener.
  Step();
  waves->OnWaveStart.Raise();
  std::vector<GameObject*> suns = Pickups();
  ASSERT_EQ(suns.size(), 6u);
  for (GameObject* s : suns) {
    const Vector3 p = s->transform()->position();
    EXPECT_GE(p.x, -10.0f);
    EXPECT_LE(p.x, 10.0f);
    EXPECT_EQ(p.y, 10.0f);
    EXPECT_EQ(p.z, 0.0f);
    EXPECT_EQ(s->transform()->parent(), nullptr);
  }
  // Two equal positions would mean one random x had been drawn for the whole wave.
  EXPECT_NE(suns[0]->transform()->position().x, suns[1]->transform()->position().x);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Singleton's TriggerMethod was called."));

  Add<MoreSun>(Make("MoreButton"))->MoreSunDrop();
  waves->OnWaveStart.Raise();
  // The button raises the count from 6 to 7 for the following waves, so the second wave brings the
  // total to 13.
  EXPECT_EQ(Pickups().size(), 6u + 7u);

  // A second spawner is a duplicate and goes; the first keeps dropping.
  const Ref<GameObject> duplicate(Make("Another"));
  Add<SunSpawner>(duplicate.get());
  Step();
  // The whole object of the duplicate goes, not just its component, and the instance still points
  // to the first spawner.
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(SunSpawner::Instance(), drops);

  drops->sunPrefab.Reset();
  waves->OnWaveStart.Raise();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sunPrefab is not assigned in the inspector."));
  // Without a prefab the wave logs an error and drops nothing, so the 13 stay 13.
  EXPECT_EQ(Pickups().size(), 13u);

  // With the prefab back in place, a spawner that was still subscribed after its destruction would
  // show up as extra suns.
  drops->sunPrefab.Reset(sunTemplate);
  Destroy(drops->gameObject());
  Step();
  EXPECT_EQ(waves->OnWaveStart.size(), 0u);
  waves->OnWaveStart.Raise();
  Add<MoreSun>(Make("LateButton"))->MoreSunDrop();  // no spawner: nothing to raise
  EXPECT_EQ(Pickups().size(), 13u);
}

// A sunflower with its own colours on two renderers and two spawn positions, turned either way.
class SunflowerTest : public SunProducersTest {
 protected:
  void SetUp() override {
    SunProducersTest::SetUp();
    GameObject* flower = Make("Sunflower");
    flower->transform()->SetPosition({-6.0f, 4.9f});
    body = Add<SpriteRenderer>(flower);
    body->material().color = kBodyColour;
    leaf = Add<SpriteRenderer>(Make("Leaf", flower));
    leaf->material().color = kLeafColour;
    sunflower = Add<SunflowerScript>(flower);
    sunflower->sunlightPrefab.Reset(sunTemplate);
    // Gives local points (-0.3, -0.5) turned by -15 degrees and (0.3, -0.5) turned by 15, so a sun
    // that ignored its point's position or rotation would be noticed.
    for (float side : {-1.0f, 1.0f}) {
      GameObject* point = Make(side < 0 ? "Point 1" : "Point 2", flower);
      point->transform()->SetLocalPosition({0.3f * side, -0.5f});
      point->transform()->SetLocalRotation(15.0f * side);
      sunflower->spawnPositions.emplace_back(point->transform());
    }
    Step();
  }

  // Both renderers must match exactly, as a small remainder of tint would add up over repeated
  // glows.
  bool OwnColours() const { return body->material().color == kBodyColour && leaf->material().color == kLeafColour; }
  double Now() { return engine().clock().time(); }

  static constexpr Color kBodyColour{0.5f, 0.6f, 0.7f, 1.0f};
  static constexpr Color kLeafColour{0.2f, 0.9f, 0.3f, 0.8f};
  // Has to stay above glow, which reads it: members are initialised in the order they are
  // declared.
  const float m = 1.2f;
  const Color glow = Color{1.0f, 0.92156863f, 0.015686275f, 1.0f} * Color{m, m, m, m};
  SpriteRenderer* body = nullptr;
  SpriteRenderer* leaf = nullptr;
  SunflowerScript* sunflower = nullptr;
};

TEST_F(SunflowerTest, AClearedWaveMakesASunAtEachPositionASecondLaterAndTheGlowFadesInAnother) {
  waves->OnWaveStart.Raise();
  const double cleared = Now();
  AdvanceSeconds(0.5);
  EXPECT_FALSE(OwnColours()) << "glowing";
  while (Pickups().empty() && Now() < cleared + 2.0) Step();
  EXPECT_NEAR(Now() - cleared, 1.0, 2 * kFrame);
  // The suns appear in the frame where the glow is at its full strength, so the colour can be
  // compared exactly, and both renderers reach the same one despite their different own colours.
  EXPECT_EQ(body->material().color, glow);
  EXPECT_EQ(leaf->material().color, glow);
  const std::vector<GameObject*> suns = Pickups();
  ASSERT_EQ(suns.size(), 2u);
  for (std::size_t i = 0; i < suns.size(); ++i) {
    const Transform* point = sunflower->spawnPositions[i].get();
    EXPECT_EQ(suns[i]->transform()->position(), point->position());
    EXPECT_FLOAT_EQ(suns[i]->transform()->rotation(), point->rotation());
    // Suns stand free of the sunflower, so the two are still there after it is destroyed below.
    EXPECT_EQ(suns[i]->transform()->parent(), nullptr);
  }
  const double spawned = Now();
  while (!OwnColours() && Now() < spawned + 2.0) Step();
  EXPECT_NEAR(Now() - spawned, 1.0, 2 * kFrame);

  // Gone, it no longer answers the wave.
  Destroy(sunflower->gameObject());
  Step();
  waves->OnWaveStart.Raise();
  // Longer than the second a glow needs to produce suns, so a sunflower that still listened would
  // have raised the count.
  AdvanceSeconds(1.5);
  EXPECT_EQ(Pickups().size(), 2u);
}

// The fault this guards: a glow that starts while another has tinted the sunflower takes the tint for
// its colour and leaves it behind when it ends last.
TEST_F(SunflowerTest, GlowsThatOverlapOrAreCutShortLeaveTheOwnColours) {
  // The first glow runs from 0 to 2 seconds and the second from 0.5 to 2.5. The checks at 2.2 and
  // 2.7 therefore see one glow left and then none, with two suns from each.
  sunflower->StartSpawnSequence();
  AdvanceSeconds(0.5);
  sunflower->StartSpawnSequence();
  AdvanceSeconds(1.7);  // the first has ended, the second fades out
  EXPECT_FALSE(OwnColours()) << "the first to end leaves the other glowing";
  AdvanceSeconds(0.5);
  EXPECT_TRUE(OwnColours());
  EXPECT_EQ(Pickups().size(), 4u);

  sunflower->StartSpawnSequence();
  AdvanceSeconds(0.5);
  // At 0.5 seconds the glow has made no suns yet, so this one adds nothing to the count. The
  // colours must be back at once, as no tick comes before the check.
  sunflower->gameObject()->SetActive(false);  // ends the glow with it
  EXPECT_TRUE(OwnColours());
  sunflower->gameObject()->SetActive(true);
  sunflower->StartSpawnSequence();
  AdvanceSeconds(2.2);
  EXPECT_TRUE(OwnColours());
  EXPECT_EQ(Pickups().size(), 6u) << "two from each glow that ran to its end";
}

TEST_F(SunProducersTest, TheDropperDropsAFallingSunBelowItselfEveryInterval) {
  GameObject* at = Make("Dropper");
  at->transform()->SetPosition({3.0f, 8.0f});
  auto* dropper = Add<SunlightDropper>(at);
  dropper->sunlightPrefab.Reset(sunTemplate);
  dropper->fallSpeed = 1.5f;
  dropper->yMin = -1.0f;
  dropper->yMax = 1.0f;
  Step();
  const double start = engine().clock().time();
  // The interval is 2 seconds: just before each multiple the count is unchanged, just after it one
  // higher.
  const std::vector<std::pair<double, std::size_t>> expected{{1.9, 0}, {2.1, 1}, {3.9, 1}, {4.1, 2}, {6.1, 3}};
  for (const auto& [seconds, count] : expected) {
    // Measured from the start rather than from the last check, so that frame rounding does not
    // pile up.
    AdvanceSeconds(start + seconds - engine().clock().time());
    EXPECT_EQ(Pickups().size(), count) << "after " << seconds << " s";
  }
  GameObject* first = Pickups().front();
  // The plain template has no SunlightController, so finding one shows that the dropper added it
  // and handed on its own fallSpeed.
  const auto* fall = first->GetComponent<SunlightController>();
  ASSERT_NE(fall, nullptr);
  EXPECT_EQ(fall->fallSpeed, 1.5f);
  const Vector3 before = first->transform()->position();
  EXPECT_EQ(before.x, 3.0f);
  EXPECT_EQ(before.z, 0.0f);
  // The drop height comes from yMin to yMax and not from the dropper's own y of 8, and falling
  // only lowers it from there.
  EXPECT_LT(before.y, 1.0f);
  AdvanceSeconds(1.0);
  EXPECT_NEAR(before.y - first->transform()->position().y, 1.5f, 0.03f);

  dropper->sunlightPrefab.Reset();
  log.Clear();
  // Covers one whole interval wherever the dropper's timer stands, so at least one drop is
  // attempted without a prefab.
  AdvanceSeconds(2.1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "阳光预制体未设置！"));
  EXPECT_EQ(Pickups().size(), 3u);
}

TEST_F(SunProducersTest, AControllerFallsAlongItsOwnDownAndExpires) {
  GameObject* sun = Make("Turned");
  sun->transform()->SetRotation(90.0f);  // its down is +x
  auto* fall = Add<SunlightController>(sun);
  fall->lifetime = 1.5f;
  const Ref<GameObject> alive(sun);
  Step();
  const Vector3 start = sun->transform()->position();
  AdvanceSeconds(1.0);
  // The default speed is 2 units a second, and the turned sun spends all of it on x.
  EXPECT_NEAR(sun->transform()->position().x - start.x, 2.0f, 0.04f);
  EXPECT_NEAR(sun->transform()->position().y, start.y, 1e-4f);
  AdvanceSeconds(0.6);
  EXPECT_FALSE(alive);
}

TEST_F(SunProducersTest, TheGeneratorLaunchesOnThePhysicsTickTowardsItsTargetHeightAndPastIt) {
  struct Case {
    const char* what;
    float targetMin, targetMax;
    Vector2 velocity;
  };
  // Suns start at height 10 and the target only chooses the direction: speed 2 down, 2 up, or none
  // when the two heights are equal.
  const std::vector<Case> cases{
      {"target below", 9.5f, 9.9f, {0.0f, -2.0f}},
      {"target above", 20.0f, 30.0f, {0.0f, 2.0f}},
      {"target at the spawn height", 10.0f, 10.0f, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* generator = Add<SunlightGenerator>(Make("Generator"));
    // This template has a body with no gravity, so the launch velocity stays constant and can be
    // compared exactly.
    generator->sunlightPrefab.Reset(Resources::Load<GameObject>("BodySun"));
    generator->spawnInterval = 0.5f;
    generator->minTargetYPosition = c.targetMin;
    generator->maxTargetYPosition = c.targetMax;
    generator->destroyTime = 1.0f;
    AdvanceSeconds(0.45);
    EXPECT_TRUE(Pickups().empty());
    AdvanceSeconds(0.1);
    // Stops the generator after its first sun, as another would follow half a second later and
    // confuse the count.
    generator->SetEnabled(false);
    ASSERT_EQ(Pickups().size(), 1u);
    const Ref<GameObject> sun(Pickups().front());
    EXPECT_EQ(sun->GetComponent<Rigidbody2D>()->velocity(), c.velocity);
    const Vector3 p = sun->transform()->position();
    EXPECT_GE(p.x, -5.0f);
    EXPECT_LE(p.x, 5.0f);
    AdvanceSeconds(0.5);
    // In the first case the target is at most 0.5 below the start, while half a second at speed 2
    // covers a whole unit.
    EXPECT_NEAR(sun->transform()->position().y - p.y, 0.5f * c.velocity.y, 0.05f) << "it does not stop at the target";
    AdvanceSeconds(0.6);
    EXPECT_FALSE(sun) << "gone after destroyTime";
    // The generator goes before the next case, which expects to begin with no suns and a single
    // generator.
    Destroy(generator->gameObject());
    Step();
  }
}

TEST_F(SunProducersTest, TheGeneratorsTriggerRemovesTargetZonesOnly) {
  auto box = [&](const char* name, const char* tag) {
    GameObject* o = Make(name);
    o->tag = tag;
    auto* c = Add<BoxCollider2D>(o);
    c->isTrigger = true;
    c->SetSize({1.0f, 1.0f});
    return Ref<GameObject>(o);
  };
  // The three boxes are left where Make puts them, so they overlap from the start and the tag
  // alone decides which one goes.
  const Ref<GameObject> generator = box("Generator", "Untagged");
  // Without gravity the body keeps the generator in place over the other boxes during the physics
  // ticks.
  Add<Rigidbody2D>(generator.get())->SetGravityScale(0.0f);
  Add<SunlightGenerator>(generator.get());
  const Ref<GameObject> zone = box("Zone", "TargetZone");
  const Ref<GameObject> other = box("Other", "Untagged");
  Step(3);
  EXPECT_FALSE(zone);
  EXPECT_TRUE(other);
  EXPECT_TRUE(generator);
}

}  // namespace
}  // namespace fr::test
