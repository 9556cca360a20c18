#include <gtest/gtest.h>

#include <vector>

#include "plants/LineProjectile.h"
#include "platform/core/Random.h"
#include "shared/RunStatistics.h"
#include "waves/WavesFixture.h"

namespace fr::test {
namespace {

class LineAttackTest : public WavesFixture {
 protected:
  // A zombie standing still with its 1-unit body centred on `at`.
  Zombie* ZombieAt(Vector2 at, int hp = 1000) {
    GameObject* z = ZombieTemplate(hp);
    z->transform()->SetPosition(at);
    z->GetComponent<Zombie>()->baseSpeed = 0.0f;
    return z->GetComponent<Zombie>();
  }
  // A line attack at the origin, striking on the next frame.
  LineProjectile* Line(float length, int damage) {
    auto* line = Add<LineProjectile>(Make("Line"));
    line->lineLength = length;
    line->damage = damage;
    return line;
  }
  static int Lost(const Zombie* z) { return 1000 - z->GetComponent<ZombieHealth>()->currentHealth; }
};

// Every zombie on the line takes its hit in the same tick, each with its own roll; the one past the end
// is spared. The rolls are the next three draws of the generator, nearest zombie first.
TEST_F(LineAttackTest, ALineStrikesEveryZombieOnItOnceWithItsOwnCriticalRoll) {
  const std::vector<Zombie*> struck = {ZombieAt({2, 0}), ZombieAt({6, 0}), ZombieAt({11, 0})};
  Zombie* beyond = ZombieAt({14, 0});  // its body starts 13.5 units out
  Step();
  LineProjectile* line = Line(13.0f, 25);
  line->beilu = 2;
  line->criticalHitChance = 0.5f;
  line->criticalDamageMultiplier = 1.5f;
  Random::InitState(7);
  std::vector<bool> critical;
  for (int i = 0; i < 3; ++i) critical.push_back(0.5f > Random::value());
  ASSERT_TRUE(critical[0] != critical[1] || critical[1] != critical[2]) << "the seed should mix the rolls";
  Random::InitState(7);
  Step();
  for (std::size_t i = 0; i < struck.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Lost(struck[i]), critical[i] ? 74 : 50);  // 2 x floor(1.5 x 25), or 2 x 25
  }
  EXPECT_EQ(Lost(beyond), 0);
  EXPECT_EQ(RunStatistics::Current().damageDealt, Lost(struck[0]) + Lost(struck[1]) + Lost(struck[2]));
  EXPECT_TRUE(log.Contains(LogLevel::Info, critical[0] ? "LineProjectile Damage: 74 (Base: 25, Critical Hit: True)"
                                                       : "LineProjectile Damage: 50 (Base: 25, Critical Hit: False)"));
  Step(30);
  EXPECT_EQ(Lost(struck[0]), critical[0] ? 74 : 50) << "one strike, on the first tick only";
}

// A zombie with two bodies on the layer is struck once; a collider without zombie health on the line is
// passed over and does not shield the zombie behind it.
TEST_F(LineAttackTest, TwoCollidersOfOneZombieTakeOneHitAndBareCollidersDoNotBlock) {
  Zombie* twoBodies = ZombieAt({2, 0});
  auto* second = Add<BoxCollider2D>(twoBodies->gameObject());
  second->isTrigger = true;
  second->SetOffset({0.3f, 0.0f});
  GameObject* post = Make("Post");
  post->SetLayer(LayerMask::NameToLayer("Zombie"));
  Add<BoxCollider2D>(post)->isTrigger = true;
  post->transform()->SetPosition({4, 0});
  Zombie* behind = ZombieAt({6, 0});
  Step();
  LineProjectile* line = Line(13.0f, 30);
  line->criticalHitChance = 0.0f;
  Step();
  EXPECT_EQ(Lost(twoBodies), 30);
  EXPECT_EQ(Lost(behind), 30);
  int logged = 0;
  for (const LogEntry& e : log.entries()) logged += e.message.starts_with("LineProjectile Damage:") ? 1 : 0;
  EXPECT_EQ(logged, 2);
}

// The visual is made at the line's start turned to its angle, swept to the end in 0.5 s and left there
// for itself to remove; the attack goes 1.5 s later (1.5 s after striking without a visual).
TEST_F(LineAttackTest, TheVisualSweepsAlongTheLineAndTheAttackGoesTwoSecondsLater) {
  GameObject* cloud = Make("Cloud");
  cloud->transform()->SetPosition({0, 50});
  LineProjectile* line = Line(4.0f, 1);
  line->angle = 90.0f;
  line->visualEffectPrefab.Reset(cloud);
  Ref<LineProjectile> alive(line);
  Step();
  Ref<GameObject> visual = line->visualEffectInstance;
  ASSERT_TRUE(visual);
  EXPECT_FLOAT_EQ(visual->transform()->rotation(), 90.0f);
  AdvanceSeconds(0.25);
  EXPECT_NEAR(visual->transform()->position().y, 2.0f, 0.15f);
  EXPECT_NEAR(visual->transform()->position().x, 0.0f, 1e-4f);
  AdvanceSeconds(0.3);
  EXPECT_NEAR(visual->transform()->position().y, 4.0f, 1e-4f);
  EXPECT_FALSE(line->visualEffectInstance) << "forgotten once placed at the end";
  AdvanceSeconds(1.35);
  EXPECT_TRUE(alive);
  AdvanceSeconds(0.2);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(visual) << "the line never destroys its visual";

  Ref<LineProjectile> bare(Line(4.0f, 1));
  AdvanceSeconds(1.45);
  EXPECT_TRUE(bare);
  AdvanceSeconds(0.1);
  EXPECT_FALSE(bare);
}

// The push waits its delay, takes one second and runs to its end on the zombie although the line
// attack is gone by then; a zombie in the air when the push starts goes 15 units further.
TEST_F(LineAttackTest, ADelayedPushOutlivesTheLineAttackAndLaunchedZombiesFlyFurther) {
  Zombie* walker = ZombieAt({3, 0});
  Zombie* flyer = ZombieAt({5, 0});
  Zombie* doomed = ZombieAt({7, 0});
  Step();
  LineProjectile* line = Line(13.0f, 1);
  line->canKnockback = true;
  line->knockbackDelay = 1.2f;
  line->knockbackDistance = 2.0f;
  Ref<LineProjectile> alive(line);
  Step();
  flyer->isLaunched = true;  // launched after the hit: what counts is the state when the push starts
  AdvanceSeconds(1.15);
  EXPECT_FLOAT_EQ(walker->transform()->position().x, 3.0f);
  AdvanceSeconds(0.45);  // 0.4 s into the push
  EXPECT_FALSE(alive) << "the line attack has removed itself";
  EXPECT_NEAR(walker->transform()->position().x, 3.8f, 0.1f);
  Destroy(doomed->gameObject());  // gone mid-push: the push just ends
  AdvanceSeconds(0.7);
  EXPECT_FLOAT_EQ(walker->transform()->position().x, 5.0f);
  EXPECT_FLOAT_EQ(flyer->transform()->position().x, 5.0f + 17.0f);
}

}  // namespace
}  // namespace fr::test
