#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plants/Plantsx.h"
#include "plants/Projectile.h"
#include "plants/TorchStump.h"
#include "plants/Yangguanggu.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/RunStatistics.h"
#include "waves/WavesFixture.h"

namespace fr::test {
namespace {

// A sun mushroom at the origin; each shot is born inside it and flies up and away.
class YangguangguTest : public WavesFixture {
 protected:
  Yangguanggu* Mushroom(float chance, int limit) {
    sun_ = Make("Sun");
    Add<SpriteRenderer>(sun_);
    sun_->transform()->SetPosition({0, 100});
    GameObject* o = Plant("SunMushroom");
    auto* mushroom = Add<Yangguanggu>(o);
    mushroom->prefabToInstantiate.Reset(sun_);
    mushroom->gaLv = chance;
    mushroom->spawnLimit = limit;
    return mushroom;
  }
  GameObject* Plant(const std::string& name) {
    GameObject* o = Make(name);
    o->tag = "Plant";
    o->SetLayer(LayerMask::NameToLayer("Plant"));
    auto* box = Add<BoxCollider2D>(o);
    box->isTrigger = true;
    box->SetSize({0.8f, 1.0f});
    Add<Plantsx>(o)->attackPower = 40;
    return o;
  }
  Projectile* Shot(const std::string& code = "Pea") {
    GameObject* o = Make(code);
    Add<Rigidbody2D>(o)->SetBodyType(RigidbodyType2D::Kinematic);
    auto* c = Add<CircleCollider2D>(o);
    c->isTrigger = true;
    c->SetRadius(0.1f);
    auto* p = Add<Projectile>(o);
    p->code = code;
    p->damage = 20;
    p->direction = Vector2{0, 1};
    p->speed = 20.0f;
    return p;
  }
  // Fires `count` shots through the mushroom, one every few frames; how many became sun.
  int Fire(int count) {
    const int before = Suns();
    for (int i = 0; i < count; ++i) {
      Shot();
      Step(4);
    }
    return Suns() - before;
  }
  int Suns() const {
    int n = 0;
    for (SpriteRenderer* r : FindObjectsOfType<SpriteRenderer>()) n += r->gameObject()->name == "Sun(Clone)" ? 1 : 0;
    return n;
  }
  GameObject* sun_ = nullptr;
};

TEST_F(YangguangguTest, ItConvertsByItsChanceUpToItsLimitPerWave) {
  struct Case {
    float chance;
    int limit, shots, suns;
  };
  // A chance of 0.05 over 200 shots is lucky about ten times, yet makes two suns; a chance of 0 none.
  const Case cases[] = {{1.0f, 2, 3, 2}, {1.0f, 5, 4, 4}, {0.05f, 2, 200, 2}, {0.0f, 5, 200, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chance " << c.chance << ", limit " << c.limit);
    RunStatistics::Current().shotsConverted = 0;
    Yangguanggu* mushroom = Mushroom(c.chance, c.limit);
    EXPECT_EQ(Fire(c.shots), c.suns);
    EXPECT_EQ(mushroom->currentSpawnCount, c.suns);
    EXPECT_EQ(RunStatistics::Current().shotsConverted, c.suns);
    for (SpriteRenderer* r : FindObjectsOfType<SpriteRenderer>()) {
      if (r->gameObject()->name == "Sun(Clone)") {
        EXPECT_EQ(r->transform()->position(), (Vector3{0, 0, 0})) << "at the mushroom";
      }
    }
    Destroy(mushroom->gameObject());
    Step();
  }
}

TEST_F(YangguangguTest, EachClearedWaveGivesTheQuotaBack) {
  ZombieSpawner* spawner = Spawner();
  Yangguanggu* mushroom = Mushroom(1.0f, 1);
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "订阅 OnWaveStart 事件."));
  EXPECT_EQ(Fire(3), 1);
  spawner->OnWaveStart.Raise();
  EXPECT_EQ(mushroom->currentSpawnCount, 0);
  EXPECT_EQ(Fire(3), 1);
  mushroom->ResetSpawnCount();
  EXPECT_EQ(Fire(1), 1);
  Destroy(mushroom->gameObject());
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "取消订阅 OnWaveStart 事件."));
  spawner->OnWaveStart.Raise();  // nobody left to tell
}

// A shot that touches a torch stump and the sun mushroom in the same step becomes a flame shot or a sun,
// never both, and leaves one splash: whichever plant takes it first ends it, the other sees it ended, and
// neither the flame shot nor the splash (both made from it, and born inside the mushroom) is taken again.
TEST_F(YangguangguTest, AShotTouchingAStumpAndTheMushroomAtOnceIsTakenOnce) {
  for (const bool stumpFirst : {true, false}) {
    SCOPED_TRACE(stumpFirst ? "stump made first" : "mushroom made first");
    Restart();
    SetUp();
    RunStatistics::Current().shotsConverted = 0;
    GameObject* flameTemplate = Shot("FlamePea")->gameObject();
    flameTemplate->transform()->SetPosition({0, 200});
    flameTemplate->GetComponent<Projectile>()->direction = Vector2{};
    flameTemplate->GetComponent<Projectile>()->lifeTime = 1000.0f;
    GameObject* splash = Make("Splash");
    Add<Projectile>(splash)->lifeTime = 1000.0f;
    Add<Rigidbody2D>(splash)->SetBodyType(RigidbodyType2D::Kinematic);
    Add<CircleCollider2D>(splash)->isTrigger = true;
    splash->transform()->SetPosition({0, 300});
    auto torch = [&] {
      GameObject* o = Plant("Torch");
      auto* t = Add<TorchStump>(o);
      t->plantsx.Reset(o->GetComponent<Plantsx>());
      t->projectilePairs = {{"Pea", Ref<GameObject>(flameTemplate)}};
    };
    if (stumpFirst) torch();
    Mushroom(1.0f, 5);
    if (!stumpFirst) torch();
    Step();
    Projectile* pea = Shot();
    pea->direction = Vector2{};  // stays inside both
    pea->spawnAnotherProjectileOnDestroy = true;
    pea->secondaryProjectilePrefab.Reset(splash);
    Step(10);
    int flames = 0, splashes = 0;
    for (Projectile* p : FindObjectsOfType<Projectile>()) {
      if (p->transform()->position().y > 50.0f) continue;
      flames += p->code == "FlamePea" ? 1 : 0;
      splashes += p->gameObject()->name == "Splash(Clone)" ? 1 : 0;
    }
    EXPECT_EQ(flames + Suns(), 1);
    EXPECT_EQ(splashes, 1);
    EXPECT_EQ(RunStatistics::Current().shotsConverted, 1);
  }
}

}  // namespace
}  // namespace fr::test
