#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "plants/Ldh.h"
#include "plants/Plantsx.h"
#include "plants/Projectile.h"
#include "plants/TorchStump.h"
#include "shared/RunStatistics.h"
#include "waves/WavesFixture.h"

namespace fr::test {
namespace {

// Shots fly along y = 0 towards a still zombie; stumps and lantern flowers stand in between.
class TorchStumpTest : public WavesFixture {
 protected:
  Zombie* ZombieAt(Vector2 at, int row = 1) {
    GameObject* z = ZombieTemplate(100000);
    z->transform()->SetPosition(at);
    z->GetComponent<Zombie>()->pos_row = row;
    z->GetComponent<Zombie>()->baseSpeed = 0.0f;
    return z->GetComponent<Zombie>();
  }
  static int Lost(const Zombie* z) { return 100000 - z->GetComponent<ZombieHealth>()->currentHealth; }

  Projectile* Shot(const std::string& code, Vector2 at, int damage) {
    GameObject* o = Make(code);
    o->transform()->SetPosition(at);
    Add<Rigidbody2D>(o)->SetBodyType(RigidbodyType2D::Kinematic);
    auto* c = Add<CircleCollider2D>(o);
    c->isTrigger = true;
    c->SetRadius(0.1f);
    auto* p = Add<Projectile>(o);
    p->code = code;
    p->damage = damage;
    p->direction = Vector2{1, 0};
    return p;
  }
  // A flame version to copy, parked out of the way.
  Ref<GameObject> Flame(const std::string& code) {
    Projectile* p = Shot(code, {0, 100}, 1);
    p->direction = Vector2{};
    p->lifeTime = 1000.0f;
    return Ref<GameObject>(p->gameObject());
  }
  GameObject* PlantAt(const std::string& name, Vector2 at, int attack, Vector2 size = {0.8f, 1.0f}) {
    GameObject* o = Make(name);
    o->tag = "Plant";
    o->SetLayer(LayerMask::NameToLayer("Plant"));
    o->transform()->SetPosition(at);
    auto* box = Add<BoxCollider2D>(o);
    box->isTrigger = true;
    box->SetSize(size);
    Add<Plantsx>(o)->attackPower = attack;
    return o;
  }
  TorchStump* Torch(Vector2 at, int attack, std::vector<ProjectilePair> pairs) {
    GameObject* o = PlantAt("Torch", at, attack);
    auto* torch = Add<TorchStump>(o);
    torch->plantsx.Reset(o->GetComponent<Plantsx>());
    torch->projectilePairs = std::move(pairs);
    return torch;
  }
  // The lantern flower's fire ring: three cells each way around it.
  Ldh* Lantern(Vector2 at, int attack, std::vector<ProjectilePair> pairs) {
    GameObject* o = PlantAt("Lantern", at, attack, {3.45f, 3.75f});
    auto* lantern = Add<Ldh>(o);
    lantern->plantsx.Reset(o->GetComponent<Plantsx>());
    lantern->projectilePairs = std::move(pairs);
    return lantern;
  }
  std::vector<Projectile*> ShotsCoded(const std::string& code) {
    std::vector<Projectile*> found;
    for (Projectile* p : FindObjectsOfType<Projectile>()) {
      if (p->code == code && p->transform()->position().y < 50.0f) found.push_back(p);
    }
    return found;
  }
};

// 2.5 % per point of the stump's attack, truncated; an ice pea becomes a plain flame pea that slows nothing.
TEST_F(TorchStumpTest, AStraightShotBecomesItsFlameVersionByTheStumpsAttack) {
  struct Case {
    const char* code;
    int attack, damage, dealt;
  };
  const Case cases[] = {{"Pea", 40, 20, 40}, {"Pea", 0, 20, 20}, {"Pea", 10, 20, 25}, {"Pea", 30, 15, 26}, {"FrozenPea", 40, 20, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.damage << " through attack " << c.attack);
    RunStatistics::Current().shotsConverted = 0;
    Ref<GameObject> flame = Flame("FlamePea");
    TorchStump* torch = Torch({2, 0}, c.attack, {{"Pea", flame}, {"FrozenPea", flame}});
    Zombie* zombie = ZombieAt({5, 0});
    Projectile* shot = Shot(c.code, {0, 0}, c.damage);
    shot->zombieEffect = c.code == std::string("FrozenPea") ? ZombieEffect::Slow : ZombieEffect::None;
    AdvanceSeconds(0.35);
    const std::vector<Projectile*> flames = ShotsCoded("FlamePea");
    ASSERT_EQ(flames.size(), 1u);
    EXPECT_EQ(flames[0]->damage, c.dealt);
    EXPECT_EQ(flames[0]->direction, (Vector2{1, 0})) << "it keeps the old shot's flight";
    EXPECT_FLOAT_EQ(flames[0]->speed, 10.0f);
    AdvanceSeconds(0.5);
    EXPECT_EQ(Lost(zombie), c.dealt);
    EXPECT_FALSE(zombie->isSlowed);
    EXPECT_EQ(RunStatistics::Current().shotsConverted, 1);
    for (GameObject* o : {zombie->gameObject(), flame.get(), torch->gameObject()}) Destroy(o);
    Step();
  }
}

// The flame version is marked: neither a second stump in the line nor a map that names the flame shot
// itself (the new shot is born inside the stump) converts it again, so the damage grows once.
TEST_F(TorchStumpTest, AFlameShotIsNeverConvertedAgain) {
  struct Case {
    const char* what;
    std::vector<float> torches;
  };
  const Case cases[] = {{"two stumps in a line", {2.0f, 4.0f}}, {"a stump whose map names its own flame shot", {2.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunStatistics::Current().shotsConverted = 0;
    Ref<GameObject> flame = Flame("FlamePea");
    std::vector<GameObject*> placed{flame.get()};
    for (float x : c.torches) placed.push_back(Torch({x, 0}, 40, {{"Pea", flame}, {"FlamePea", flame}})->gameObject());
    Zombie* zombie = ZombieAt({7, 0});
    placed.push_back(zombie->gameObject());
    Shot("Pea", {0, 0}, 20);
    AdvanceSeconds(1.0);
    EXPECT_EQ(Lost(zombie), 40);
    EXPECT_EQ(RunStatistics::Current().shotsConverted, 1);
    for (GameObject* o : placed) Destroy(o);
    Step();
  }
}

// A stump of enormous attack gives the largest damage there is, not a wrapped-around negative one.
TEST_F(TorchStumpTest, TheFlameDamageSaturates) {
  Ref<GameObject> flame = Flame("FlamePea");
  Torch({2, 0}, INT_MAX, {{"Pea", flame}});
  Zombie* zombie = ZombieAt({5, 0});
  Shot("Pea", {0, 0}, 100);
  AdvanceSeconds(0.35);
  const std::vector<Projectile*> flames = ShotsCoded("FlamePea");
  ASSERT_EQ(flames.size(), 1u);
  EXPECT_EQ(flames[0]->damage, INT_MAX);
  AdvanceSeconds(0.5);
  EXPECT_EQ(Lost(zombie), INT_MAX);
}

// The stump takes straight shots only: a lobbed cabbage flies through it unchanged, and the lantern flower's
// ring, which takes lobbed shots only, lets a pea through and ignites the cabbage, which goes on along
// the same arc from where it was and lands on its target.
TEST_F(TorchStumpTest, TheStumpBurnsStraightShotsAndTheLanternLobbedOnes) {
  Ref<GameObject> flameCabbage = Flame("FlameCabbage");  // its flight mode comes from the old shot
  Ref<GameObject> flamePea = Flame("FlamePea");
  const std::vector<ProjectilePair> pairs = {{"Cabbage", flameCabbage}, {"Pea", flamePea}};
  Torch({0.6f, 0}, 40, pairs);
  Lantern({3.0f, 0}, 20, pairs);
  Zombie* target = ZombieAt({10, 0}, 1);
  Projectile* cabbage = Shot("Cabbage", {0, 0}, 40);
  cabbage->useProjectileArc = true;
  cabbage->InitializeProjectile({10, 0, 0}, 1);
  const float a = cabbage->a, b = cabbage->b, startTime = cabbage->startTime;
  Ref<Projectile> old(cabbage);
  while (old && Time::time() - startTime < 0.5f) Step();
  EXPECT_FALSE(old) << "ignited by the ring";
  const std::vector<Projectile*> flames = ShotsCoded("FlameCabbage");
  ASSERT_EQ(flames.size(), 1u);
  Projectile* flame = flames[0];
  EXPECT_EQ(flame->damage, 60) << "40 x 1.5, not 40 x 2: the stump let it pass";
  EXPECT_EQ(flame->targetRow, 1);
  EXPECT_FLOAT_EQ(flame->startTime, startTime);
  Ref<Projectile> flying(flame);
  for (int i = 0; i < 10 && flying; ++i) {
    Step();
    const Vector3 p = flame->transform()->position();
    EXPECT_NEAR(p.y, b * p.x + a * p.x * p.x, 1e-3f) << "on the old arc at x " << p.x;
  }
  AdvanceSeconds(1.0);
  EXPECT_EQ(Lost(target), 60);
  EXPECT_EQ(RunStatistics::Current().shotsConverted, 1);

  Zombie* ahead = ZombieAt({6, 0});
  Shot("Pea", {1.5f, 0}, 20);  // starts past the stump, inside the ring
  AdvanceSeconds(1.0);
  EXPECT_EQ(Lost(ahead), 20);
  EXPECT_EQ(RunStatistics::Current().shotsConverted, 1);
}

// On the bench or in the hand the stump's behaviour is switched off and burns nothing.
TEST_F(TorchStumpTest, ASwitchedOffStumpLetsShotsPass) {
  Ref<GameObject> flame = Flame("FlamePea");
  Torch({2, 0}, 40, {{"Pea", flame}})->SetEnabled(false);
  Zombie* zombie = ZombieAt({5, 0});
  Shot("Pea", {0, 0}, 20);
  AdvanceSeconds(1.0);
  EXPECT_EQ(Lost(zombie), 20);
  EXPECT_EQ(RunStatistics::Current().shotsConverted, 0);
}

}  // namespace
}  // namespace fr::test
