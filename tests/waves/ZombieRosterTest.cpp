#include <gtest/gtest.h>

#include <limits>

#include "plants/NearestZombie.h"
#include "platform/physics/Physics2D.h"
#include "waves/WavesFixture.h"
#include "waves/ZombieRoster.h"

namespace fr::test {
namespace {

// The roster must find what a circle query over the zombies' layer finds, in the same order, so that a
// search moved onto it picks the same zombie as before.
class ZombieRosterTest : public WavesFixture {
 protected:
  GameObject* ZombieAt(const std::string& name, Vector2 at) {
    GameObject* z = ZombieTemplate();
    z->name = name;
    z->transform()->SetPosition(at);
    return z;
  }
  static unsigned Mask() { return LayerMask::GetMask("Zombie"); }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (const Collider2D* c : found) out.push_back(c->gameObject()->name);
    return out;
  }
  // The search as it ran on the physics query.
  static Collider2D* NearestByQuery(Vector2 origin, float radius) {
    Collider2D* best = nullptr;
    float bestDistance = 0.0f;
    for (Collider2D* c : Physics2D::OverlapCircleAll(origin, radius, Mask())) {
      const float d = (Vector2(c->transform()->position()) - origin).sqrMagnitude();
      if (!best || d < bestDistance) {
        best = c;
        bestDistance = d;
      }
    }
    return best;
  }
  static std::string NameOf(const Collider2D* c) { return c ? c->gameObject()->name : "-"; }
};

TEST_F(ZombieRosterTest, FindsWhatTheCircleQueryFindsInItsOrder) {
  // The unit box reaches 0.5 beyond its centre: "edge in" is found by its shape, "edge out" is not.
  ZombieAt("edge in", {3.4f, 0});
  ZombieAt("tie first", {0, -1});
  ZombieAt("edge out", {3.6f, 0});
  ZombieAt("other row", {1, 2});
  ZombieAt("tie second", {0, 1});  // as near the origin as "tie first": creation decides
  GameObject* dying = ZombieAt("dying", {0.5f, 0});
  dying->GetComponent<Collider2D>()->SetEnabled(false);  // as a zombie's death leaves it while it falls
  GameObject* bare = ZombieAt("no collider", {0.2f, 0});
  Destroy(bare->GetComponent<Collider2D>());
  GameObject* charmed = ZombieAt("off the layer", {0.1f, 0});
  charmed->SetLayer(LayerMask::NameToLayer("Plant"));
  GameObject* moved = ZombieAt("moved", {8, 0});
  Step();
  moved->transform()->SetPosition({-1.5f, 0});  // seen without a step between, as by a query

  struct Case {
    Vector2 origin;
    float radius;
    std::vector<std::string> found;
    std::string nearest;
  };
  const std::vector<Case> cases = {
      {{0, 0}, 3.0f, {"edge in", "tie first", "other row", "tie second", "moved"}, "tie first"},
      {{0, 0}, 0.4f, {}, "-"},
      {{0, 0}, 100.0f, {"edge in", "tie first", "edge out", "other row", "tie second", "moved"}, "tie first"},
      {{1, 1.6f}, 0.2f, {"other row"}, "other row"},
      {{-1, 0}, 1.0f, {"tie first", "tie second", "moved"}, "moved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "circle at (" << c.origin.x << ", " << c.origin.y << ") radius " << c.radius);
    const std::vector<Collider2D*> byRoster = ZombieRoster::Current().InCircle(c.origin, c.radius, Mask());
    EXPECT_EQ(byRoster, Physics2D::OverlapCircleAll(c.origin, c.radius, Mask()));
    EXPECT_EQ(Names(byRoster), c.found);
    EXPECT_EQ(NameOf(NearestZombie(c.origin, c.radius, Mask())), c.nearest);
    EXPECT_EQ(NearestZombie(c.origin, c.radius, Mask()), NearestByQuery(c.origin, c.radius));
  }
}

TEST_F(ZombieRosterTest, ADestroyedZombieLeavesAndALateColliderJoins) {
  GameObject* gone = ZombieAt("gone", {0, 0});
  GameObject* late = Make("late");
  late->tag = "Zombie";
  late->SetLayer(LayerMask::NameToLayer("Zombie"));
  Add<Zombie>(late);  // joins before it has a collider
  Step();
  EXPECT_EQ(Names(ZombieRoster::Current().InCircle({0, 0}, 1.0f, Mask())), (std::vector<std::string>{"gone"}));

  Destroy(gone);
  Add<BoxCollider2D>(late);
  Step();
  EXPECT_EQ(Names(ZombieRoster::Current().InCircle({0, 0}, 1.0f, Mask())), (std::vector<std::string>{"late"}));
}

TEST_F(ZombieRosterTest, AnUnboundedCircleFindsNothingAndIsToldOnce) {
  ZombieAt("z", {0, 0});
  Step();
  log.Clear();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ZombieRoster::Current().InCircle({0, 0}, std::numeric_limits<float>::infinity(), Mask()).empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "physics: a circle query with a centre or radius that is not finite or beyond 1000000 units finds nothing"));
}

}  // namespace
}  // namespace fr::test
