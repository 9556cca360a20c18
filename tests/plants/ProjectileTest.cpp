/*
 * Fires single projectiles at zombies that serve as targets and checks damage, flight and the
 * moment a shot ends. Each test configures a shot after the helper has made it and before time
 * first advances, then lets the engine move it. Shots may destroy themselves on the way, so tests
 * that outlive one hold it through a Ref and ask that instead of the raw pointer. Damage is read
 * as health lost from a known starting value.
 */
#include <gtest/gtest.h>

#include "plants/Projectile.h"
#include "shared/RunStatistics.h"
#include "waves/WavesFixture.h"

namespace fr::test {
namespace {

class ProjectileTest : public WavesFixture {
 protected:
  // A zombie standing still at `at`, in `row`.
  ZombieHealth* ZombieAt(Vector2 at, int row = 1, int hp = 1000) {
    GameObject* z = ZombieTemplate(hp);
    z->transform()->SetPosition(at);
    z->GetComponent<Zombie>()->pos_row = row;
    z->GetComponent<Zombie>()->baseSpeed = 1.0f;
    return z->GetComponent<ZombieHealth>();
  }
  // Builds a shot flying right. The kinematic body and trigger collider mean that it reports
  // overlaps without being pushed about by what it meets.
  Projectile* Shot(Vector2 at, int damage = 20) {
    GameObject* o = Make("Pea");
    o->transform()->SetPosition(at);
    Add<Rigidbody2D>(o)->SetBodyType(RigidbodyType2D::Kinematic);
    auto* c = Add<CircleCollider2D>(o);
    c->isTrigger = true;
    c->SetRadius(0.1f);
    auto* p = Add<Projectile>(o);
    p->damage = damage;
    p->direction = Vector2{1, 0};
    return p;
  }
  void Run(double seconds) { AdvanceSeconds(seconds); }
};

// A hit takes 1000 to 980 and uses the shot up.
TEST_F(ProjectileTest, AStraightShotHitsOnceAndEnds) {
  ZombieHealth* z = ZombieAt({2, 0});
  Ref<Projectile> pea(Shot({0, 0}));
  Run(0.5);
  EXPECT_EQ(z->currentHealth, 980);
  EXPECT_FALSE(pea);
}

TEST_F(ProjectileTest, APiercingShotHitsEveryZombieAndLivesToItsLifetime) {
  ZombieHealth* a = ZombieAt({2, 0});
  ZombieHealth* b = ZombieAt({4, 0});
  Projectile* pea = Shot({0, 0});
  pea->canPenetrate = true;
  // A probability of 1 makes piercing certain, so the second zombie is reached on every run.
  pea->penetrationProbability = 1.0f;
  pea->damageMultiplier = 1.5f;
  pea->damage = 15;
  Ref<Projectile> ref(pea);
  Run(1.0);
  EXPECT_EQ(a->currentHealth, 978);  // 1.5 x 15 = 22.5, truncated
  EXPECT_EQ(b->currentHealth, 978);
  // Two hits of 22 make 44, not 45: the fraction is dropped at each hit and not from the total.
  EXPECT_EQ(RunStatistics::Current().damageDealt, 44) << "what the zombies lost, hit by hit";
  EXPECT_TRUE(ref);
  // 1.0 + 4.1 = 5.1 s in all, just past the lifetime.
  Run(4.1);
  EXPECT_FALSE(ref);  // its 5 s lifetime
}

TEST_F(ProjectileTest, TheDamageMultiplierIsAppliedInSinglePrecision) {
  struct Case {
    float multiplier;
    int damage, dealt;
  };
  // 0.7 x 10 and 2.3 x 10 are 7 and 23 in float (6 and 22 in double); 1.5 x 15 truncates to 22.
  const Case cases[] = {{0.7f, 10, 7}, {2.3f, 10, 23}, {1.5f, 15, 22}, {1.0f, 20, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.multiplier << " x " << c.damage);
    ZombieHealth* z = ZombieAt({2, 0});
    Projectile* pea = Shot({0, 0}, c.damage);
    pea->damageMultiplier = c.multiplier;
    Run(0.5);
    EXPECT_EQ(z->currentHealth, 1000 - c.dealt);
    // The old zombie stands where the next one will be, so it has to go or it could take the next
    // case's shot.
    Destroy(z->gameObject());
    Step();
  }
}

TEST_F(ProjectileTest, AFlightLimitEndsAShotThatHitsNothing) {
  Projectile* pea = Shot({-20, 50});
  pea->hasSetFlightDistance = true;
  pea->flightDistance = 13.0f;
  Ref<Projectile> ref(pea);
  // At 10 units a second the shot has gone 12.5 units here, short of its limit of 13; a further
  // 0.1 s takes it past.
  Run(1.25);
  EXPECT_TRUE(ref);
  Run(0.1);
  EXPECT_FALSE(ref);
}

// The zombie in row 3 stands under the path at x 3, and the one in row 2 is where the lob lands.
// Height is sampled on each step to find the top of the arc.
TEST_F(ProjectileTest, AnArcRisesToItsPeakAndOnlyHitsItsRow) {
  ZombieHealth* other = ZombieAt({3, 0}, 3);
  ZombieHealth* target = ZombieAt({10, 0}, 2);
  Projectile* melon = Shot({0, 0}, 50);
  melon->useProjectileArc = true;
  melon->InitializeProjectile({10, 0, 0}, 2);  // as the shooter does, before the shot's first tick
  Ref<Projectile> ref(melon);
  float highest = -100.0f;
  float highestX = 0.0f;
  while (ref && Time::time() - melon->startTime < 1.0f) {
    Step();
    // The step may have ended the shot, so the reference is asked again before its position is
    // read.
    if (!ref) break;
    const Vector3 p = melon->transform()->position();
    if (p.y > highest) {
      highest = p.y;
      highestX = p.x;
    }
  }
  EXPECT_NEAR(highest, 3.3f, 0.02f);
  EXPECT_NEAR(highestX, 4.8f, 0.15f);
  EXPECT_EQ(other->currentHealth, 1000);  // another row: flown through
  Run(0.5);
  EXPECT_EQ(target->currentHealth, 950);
  EXPECT_FALSE(ref);
}

// InitializeProjectile is not called, so the lob has no arc to follow and must end within two
// steps rather than hang in place.
TEST_F(ProjectileTest, AnArcWithoutATargetBurstsAtOnce) {
  Projectile* p = Shot({0, 40});
  p->useProjectileArc = true;
  Ref<Projectile> ref(p);
  Step(2);
  EXPECT_FALSE(ref);
}

TEST_F(ProjectileTest, ASecondaryShotTakesHalfTheDamageAndOnlyOneIsLeft) {
  GameObject* second = Make("Splash");
  // The object being copied is a live projectile itself. A long lifetime keeps it in the scene,
  // and the "(Clone)" name below keeps it out of the count.
  Add<Projectile>(second)->lifeTime = 100.0f;
  second->transform()->SetPosition({0, 60});
  Projectile* p = Shot({0, 50}, 41);
  p->spawnAnotherProjectileOnDestroy = true;
  p->secondaryProjectilePrefab.Reset(second);
  Step();
  p->DestroyProjectile();
  p->DestroyProjectile();  // reached twice in one frame: still one secondary
  Step();
  int secondaries = 0;
  for (Projectile* q : FindObjectsOfType<Projectile>()) {
    if (q->gameObject()->name == "Splash(Clone)") {
      ++secondaries;
      // Half of 41 is 20.5, cut to 20.
      EXPECT_EQ(q->damage, 20);
    }
  }
  EXPECT_EQ(secondaries, 1);
}

TEST_F(ProjectileTest, EffectsPassTheZombiesOwnDurations) {
  ZombieHealth* z = ZombieAt({2, 0});
  Zombie* zombie = z->GetComponent<Zombie>();
  zombie->slowDuration = 3.0f;
  Projectile* p = Shot({0, 0});
  p->zombieEffect = ZombieEffect::Charm;
  Run(0.5);
  EXPECT_TRUE(zombie->isCharming);
  // The second pair plays out 10 units higher, clear of the charmed zombie.
  ZombieHealth* y = ZombieAt({2, 10});
  Projectile* frost = Shot({0, 10});
  frost->zombieEffect = ZombieEffect::Slow;
  Run(0.3);
  EXPECT_TRUE(y->GetComponent<Zombie>()->isSlowed);
  // The timer is already running down from 4 when it is read, so the tolerance covers the time
  // since the hit.
  EXPECT_NEAR(y->GetComponent<Zombie>()->slowTimer, 4.0f, 0.3f);
}

TEST_F(ProjectileTest, KnockbackPushesALaunchedZombieSixteenUnits) {
  ZombieHealth* z = ZombieAt({2, 0});
  Zombie* zombie = z->GetComponent<Zombie>();
  zombie->isImmuneToLaunch = false;
  zombie->isLaunched = true;  // already in the air
  Projectile* p = Shot({0, 0});
  p->canKnockback = true;
  Run(0.25);
  // The placed position is used because the push may already have begun during the first 0.25 s.
  const float startX = 2.0f;
  Run(0.6);
  EXPECT_NEAR(zombie->transform()->position().x, startX + 16.0f, 0.3f);
}

// The target lies 90 degrees from the starting direction, far more than can be turned in the time
// given, so the turn rate alone sets the result.
TEST_F(ProjectileTest, HomingTurnsAtMostItsTurnRate) {
  ZombieAt({0, 30});  // straight above
  Projectile* p = Shot({0, 0});
  p->isTracking = true;
  p->speed = 0.0f;  // turn on the spot
  p->maxTurnAngle = 5.0f;
  p->lifeTime = 100.0f;
  // The extra 0.15 s is the wait before homing begins; the remaining 2 s do the turning.
  Run(0.15 + 2.0);
  const float angle = std::atan2(p->direction.y, p->direction.x) * Mathf::Rad2Deg;
  EXPECT_NEAR(angle, 10.0f, 0.5f);  // 2 s of homing at 5 degrees a second
}

}  // namespace
}  // namespace fr::test
