/*
 * Drives BulletGenerator and BulletShooter on a small content tree written to temporary files. A
 * strike runs from counting neighbours, through choosing a target, to a marker and a falling
 * bullet that bursts on landing. The tests call the firing methods directly and then advance game
 * time, so zombies have to be placed before the call that looks for them. The last case loads the
 * shipped battle scene instead, to check the zombie list against a real template with tagged
 * parts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plants/BulletGenerator.h"
#include "plants/BulletShooter.h"
#include "plants/Plantsx.h"
#include "plants/Projectile.h"
#include "platform/content/Resources.h"
#include "support/EngineFixture.h"
#include "waves/WavesFixture.h"
#include "waves/Zombie.h"

namespace fr::test {
namespace {

// No state reads "Boom", so its value is just what a test or the generator last wrote.
const char* kBoomController = R"({
  "parameters": {"Boom": {"type": "bool"}},
  "clips": {"idle": {"length": 1}},
  "states": {"Idle": {"clip": "idle"}}
})";

class BulletTest : public WavesFixture {
 protected:
  void SetUp() override {
    files.Write("project.json", R"({"tags": ["Zombie", "Plant"], "layers": ["UI", "Zombie", "Plant"], "sortingLayers": ["Row1"]})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    files.Write("animations/boom.json", kBoomController);
    // The bullet falls without touching anything and leaves a burst that stays where it is made.
    files.Write("templates/bullet.json", R"({"name": "Bullet", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "Projectile", "speed": 0, "spawnAnotherProjectileOnDestroy": true,
         "secondaryProjectilePrefab": {"template": "burst"}}]})");
    // The lifeTime of 10 lies well beyond the 1.6 s that the longest of these tests runs after
    // firing, so a burst is still there to be counted.
    files.Write("templates/burst.json", R"({"name": "Burst", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "Projectile", "speed": 0, "lifeTime": 10}]})");
    files.Write("templates/marker.json", R"({"name": "Marker"})");
    files.Write("templates/drop.json", R"({"name": "Drop", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "Projectile", "speed": 0, "lifeTime": 10}]})");
    // Restart comes after the writes because the engine starts from this directory.
    Restart(files.path());
  }

  GameObject* ZombieAt(Vector2 at) {
    GameObject* z = ZombieTemplate();
    z->transform()->SetPosition(at);
    // A zombie that walked would shift the neighbour counts and the target point while frames
    // pass.
    z->GetComponent<Zombie>()->baseSpeed = 0.0f;
    return z;
  }
  // A plant with the generator, its attributes and an animator in its special attack ("Boom" on).
  BulletGenerator* Cannon(int attack = 300, float criticalRate = 0.0f) {
    GameObject* p = Make("Cannon");
    p->transform()->SetPosition({-6, 0});
    auto* attrs = Add<Plantsx>(p);
    // With the default rate of 0 no roll is critical, so the bullet's damage equals the attack.
    attrs->attackPower = attack;
    attrs->criticalRate = criticalRate;
    attrs->criticalDamageMultiplier = 2.0f;
    // The generator's own animator field is not filled here, though the tests read it; the
    // Animator is on the plant before the generator is added.
    Add<Animator>(p)->controller = engine().content().Load<AnimatorController>("boom");
    auto* generator = Add<BulletGenerator>(p);
    generator->bulletPrefab.Reset(Resources::Load<GameObject>("bullet"));
    generator->markerPrefab.Reset(Resources::Load<GameObject>("marker"));
    Step();
    p->GetComponent<Animator>()->SetBool("Boom", true);
    return generator;
  }
  // Filters by object name as well as type, because a bullet and its burst both carry a
  // Projectile. Instances are found under the template's name plus "(Clone)".
  template <class T>
  static std::vector<T*> Named(const std::string& name) {
    std::vector<T*> out;
    for (T* t : FindObjectsOfType<T>()) {
      if (t->gameObject()->name == name) out.push_back(t);
    }
    return out;
  }

  TempContent files;
};

// (0, 0) and (1, 1) are 1 apart on both axes, so each has one neighbour; (5, 0) is 4 away on x and
// has none. A zombie does not count itself, or these numbers would be 2, 2 and 1.
TEST_F(BulletTest, NeighboursAreCountedInASquareWithItsEdges) {
  const std::vector<GameObject*> zombies = {ZombieAt({0, 0}), ZombieAt({1, 1}), ZombieAt({5, 0})};
  EXPECT_EQ(BulletGenerator::CountNearbyZombies(zombies[0], zombies), 1);
  EXPECT_EQ(BulletGenerator::CountNearbyZombies(zombies[1], zombies), 1);
  EXPECT_EQ(BulletGenerator::CountNearbyZombies(zombies[2], zombies), 0);
  // The corner is about 2.12 from the centre, so a circle of radius 1.5 would leave it out. Each
  // axis is compared by itself and exactly 1.5 still counts.
  EXPECT_TRUE(BulletGenerator::IsWithinSquareRange({0, 0}, {1.5f, 1.5f}, 1.5f));
  EXPECT_TRUE(BulletGenerator::IsWithinSquareRange({0, 0}, {-1.5f, 0}, 1.5f));
  EXPECT_FALSE(BulletGenerator::IsWithinSquareRange({0, 0}, {1.51f, 0}, 1.5f));
}

// The densest zombie (the first of equals) is marked, the bullet dropped from 10 units above it falls
// for 1.5 s to the point where it stood and bursts there with half its damage, though the zombie moved.
TEST_F(BulletTest, TheBulletFallsOnTheFirstOfTheMostCrowdedZombiesAndBurstsWhereItWas) {
  // Ties with the zombie at (1, 1) at one neighbour each, so the marker at the origin shows that
  // the earlier one wins.
  GameObject* first = ZombieAt({0, 0});
  ZombieAt({1, 1});
  ZombieAt({5, 0});
  BulletGenerator* cannon = Cannon(300);
  cannon->SpawnBulletAtMostCrowdedZombie();
  // The flag is already off when the call returns; no frame has passed yet.
  EXPECT_FALSE(cannon->animator->GetBool("Boom"));
  ASSERT_EQ(Named<Transform>("Marker(Clone)").size(), 1u);
  EXPECT_EQ(Named<Transform>("Marker(Clone)")[0]->position(), Vector3(0, 0, 0));
  std::vector<Projectile*> bullets = Named<Projectile>("Bullet(Clone)");
  ASSERT_EQ(bullets.size(), 1u);
  // A Ref turns empty when its object is destroyed, which lets the test ask about the bullet after
  // it has landed; a raw pointer would dangle.
  Ref<Projectile> bullet(bullets[0]);
  EXPECT_EQ(bullet->damage, 300);
  first->transform()->SetPosition({-3, 0});  // walks off: the target point stays
  // Half of the 1.5 s fall takes the bullet from 10 to 5. At 60 frames a second one frame moves it
  // about 0.11, which the tolerance of 0.2 covers.
  AdvanceSeconds(0.75);
  ASSERT_TRUE(bullet);
  EXPECT_NEAR(bullet->transform()->position().y, 5.0f, 0.2f);
  // 1.55 s in all, just past the end of the fall.
  AdvanceSeconds(0.8);
  EXPECT_FALSE(bullet);
  std::vector<Projectile*> bursts = Named<Projectile>("Burst(Clone)");
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->transform()->position(), Vector3(0, 0, 0));
  EXPECT_EQ(bursts[0]->damage, 150);
}

TEST_F(BulletTest, ACriticalRollDoublesTheBullet) {
  ZombieAt({0, 0});
  Cannon(300, 2.0f)->SpawnBulletAtMostCrowdedZombie();  // a rate above 1: every roll is critical
  ASSERT_EQ(Named<Projectile>("Bullet(Clone)").size(), 1u);
  // 300 times the multiplier of 2.0 set in Cannon.
  EXPECT_EQ(Named<Projectile>("Bullet(Clone)")[0]->damage, 600);
}

// The fall is the bullet's own: it lands though its plant is gone, and a bullet removed on the way is
// left alone.
TEST_F(BulletTest, TheFallOutlivesThePlantAndEndsWithTheBullet) {
  ZombieAt({0, 0});
  BulletGenerator* cannon = Cannon();
  cannon->SpawnBulletAtMostCrowdedZombie();
  // The first call has switched "Boom" off, yet this one drops a bullet too: firing does not
  // depend on the flag.
  cannon->SpawnBulletAtMostCrowdedZombie();
  std::vector<Projectile*> bullets = Named<Projectile>("Bullet(Clone)");
  ASSERT_EQ(bullets.size(), 2u);
  Destroy(cannon->gameObject());
  Destroy(bullets[1]->gameObject());
  AdvanceSeconds(1.6);
  // The one burst comes from the bullet that landed. The removed one leaves none, although its
  // template asks for a projectile on destroy.
  EXPECT_EQ(Named<Projectile>("Burst(Clone)").size(), 1u);
}

TEST_F(BulletTest, WithoutZombiesTheCannonOnlyWarnsAndEndsItsSpecialAttack) {
  BulletGenerator* cannon = Cannon();
  cannon->SpawnBulletAtMostCrowdedZombie();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No zombies found in the scene."));
  // The flag has to be cleared on this early way out as well, or the plant would stay in its
  // special attack.
  EXPECT_FALSE(cannon->animator->GetBool("Boom"));
  EXPECT_TRUE(Named<Projectile>("Bullet(Clone)").empty());
}

TEST_F(BulletTest, TheShooterFiresFromEachFirePointThatIsLeftAndRemovesItself) {
  GameObject* o = Make("Shooter");
  auto* shooter = Add<BulletShooter>(o);
  // With nothing set the call reports an error and does not remove the shooter, which fires again
  // below.
  shooter->HandleShootWaterDrops();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Fire points or water drop prefab is not set."));
  shooter->waterDropPrefab.Reset(Resources::Load<GameObject>("drop"));
  for (float y : {1.0f, 2.0f, 3.0f}) {
    GameObject* point = Make("Point", o);
    point->transform()->SetPosition({4, y});
    shooter->firePoints.emplace_back(point->transform());
  }
  // The list keeps its three entries; after the Step the middle one refers to nothing and has to
  // be skipped, not followed.
  Destroy(shooter->firePoints[1]->gameObject());
  Step();
  Ref<GameObject> self(o);
  shooter->HandleShootWaterDrops();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "One of the fire points is missing."));
  std::vector<Projectile*> drops = Named<Projectile>("Drop(Clone)");
  ASSERT_EQ(drops.size(), 2u);
  // Drops come out in list order: y 1 and y 3, with the lost point at y 2 left out.
  EXPECT_EQ(drops[0]->transform()->position(), Vector3(4, 1, 0));
  EXPECT_EQ(drops[1]->transform()->position(), Vector3(4, 3, 0));
  for (Projectile* d : drops) EXPECT_EQ(d->direction, Vector2(1, 0));
  Step();
  EXPECT_FALSE(self);
}

// The shipped zombie's bite range carries the zombies' tag: it is neither a zombie nor a neighbour.
class ShippedBulletTest : public EngineFixture {};

TEST_F(ShippedBulletTest, EachShippedZombieIsCountedOnce) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  const GameObject* stored = Resources::Load<GameObject>("zombies/NormalZombie");
  // Without a tagged child in the template the counts below would pass without proving anything.
  ASSERT_NE(stored->transform()->Find("Range"), nullptr);
  ASSERT_EQ(stored->transform()->Find("Range")->gameObject()->tag, "Zombie") << "the case this guards against";
  std::vector<GameObject*> placed;
  // The same layout as in the square test, so the same counts of 1, 1 and 0 are expected. A
  // "Range" child taken for a zombie would raise them.
  for (const Vector3 at : {Vector3{0, 0, 0}, Vector3{1, 1, 0}, Vector3{5, 0, 0}}) {
    placed.push_back(Instantiate(stored, at, 0.0f));
  }
  Step();
  const std::vector<GameObject*> zombies = BulletGenerator::Zombies();
  // The component is the yardstick: a list made by tag alone would also hold the "Range" children
  // and come out longer.
  EXPECT_EQ(zombies.size(), FindObjectsOfType<Zombie>().size());
  for (GameObject* zombie : placed) EXPECT_EQ(std::count(zombies.begin(), zombies.end(), zombie), 1);
  EXPECT_EQ(BulletGenerator::CountNearbyZombies(placed[0], zombies), 1);
  EXPECT_EQ(BulletGenerator::CountNearbyZombies(placed[1], zombies), 1);
  EXPECT_EQ(BulletGenerator::CountNearbyZombies(placed[2], zombies), 0);
}

}  // namespace
}  // namespace fr::test
