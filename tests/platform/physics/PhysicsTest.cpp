/*
 * Checks trigger contacts, layers, body movement and spatial queries of the 2D physics, with one
 * test of Box2D itself. Contact tests place boxes that carry a ContactLog, run fixed steps and
 * compare the callbacks gathered in the shared list `contacts`; Take hands that list over and
 * empties it, so an expectation covers what happened since the Take before. Query tests move or
 * change objects and ask Physics2D at once, without a step, because queries must see the current
 * placement. Tests with bad numbers also count the error lines in the log.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

// Shared by all ContactLog components, so it holds callbacks in the order they were delivered
// across objects. It outlives a single test, which is why SetUp clears it.
std::vector<std::string> contacts;

// Writes one line per callback, with its own object first. A contact between two boxes from Box
// therefore gives two lines, one from either side.
class ContactLog : public Behaviour {
  FR_COMPONENT(ContactLog)
 public:
  void OnTriggerEnter2D(Collider2D* other) override { Note("enter", other); }
  void OnTriggerStay2D(Collider2D* other) override { Note("stay", other); }
  void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }

 private:
  void Note(const char* what, Collider2D* other) { contacts.push_back(name() + " " + what + " " + other->name()); }
};
FR_REGISTER_COMPONENT(ContactLog);

// Switches another collider off when its object is first touched.
class SwitchOff : public Behaviour {
  FR_COMPONENT(SwitchOff)
 public:
  Ref<Collider2D> target;
  void OnTriggerEnter2D(Collider2D*) override {
    // Runs while the step is still handing out contacts, so the target can be switched off between
    // the delivery of one pair and the next.
    if (target) target->SetEnabled(false);
  }
};
FR_REGISTER_COMPONENT(SwitchOff);

class PhysicsTest : public EngineFixture {
 protected:
  void SetUp() override {
    contacts.clear();
    auto& project = engine().content().project();
    // A layer's number is its place in this list: Ghost is 3 and Plant is 2, the two that ignore
    // each other on the next line.
    project.layers = {"Default", "Zombie", "Plant", "Ghost"};
    project.IgnoreLayerCollision(3, 2);
  }

  // A moving trigger (kinematic body) or a still one, 1 x 1, with a contact log.
  GameObject* Box(const std::string& name, Vector2 at, bool moving, const char* layer = "Default") {
    // Layer and position are set before the body and collider are added, so these start out in the
    // right place. The layer has to be one of the names given in SetUp.
    GameObject* o = Make(name);
    o->SetLayer(LayerMask::NameToLayer(layer));
    o->transform()->SetPosition(at);
    if (moving) Add<Rigidbody2D>(o)->SetBodyType(RigidbodyType2D::Kinematic);
    Add<BoxCollider2D>(o)->isTrigger = true;
    Add<ContactLog>(o);
    return o;
  }

  // A frame exactly one fixed step long, so n frames run n fixed steps.
  void FixedSteps(int n) { Step(n, Clock::kFixedDeltaTime); }
  static constexpr double kNoFixedStep = Clock::kFixedDeltaTime / 10;  // a frame too short for one

  // The swap leaves the shared list empty, so no callback is reported twice.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(contacts);
    return out;
  }
};

using Log = std::vector<std::string>;

TEST_F(PhysicsTest, BeginStayEndFollowTheOverlapStepByStep) {
  GameObject* zombie = Box("zombie", {0, 0}, true);
  Box("plant", {0.5f, 0}, false);  // created already overlapping
  FixedSteps(1);
  EXPECT_EQ(Take(), (Log{"zombie enter plant", "plant enter zombie"}));
  FixedSteps(3);
  // Three steps give three stays on either side, and no second enter.
  EXPECT_EQ(Take(), (Log{"zombie stay plant", "plant stay zombie", "zombie stay plant", "plant stay zombie", "zombie stay plant",
                         "plant stay zombie"}));
  zombie->transform()->SetPosition({5, 0});  // moved by code between steps
  FixedSteps(1);
  EXPECT_EQ(Take(), (Log{"zombie exit plant", "plant exit zombie"}));
  FixedSteps(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTest, AShapeRebuiltMidContactKeepsTheContact) {
  GameObject* zombie = Box("zombie", {0, 0}, true);
  // The centres are 0.8 apart and the half widths add up to 1, so the boxes overlap by 0.2.
  GameObject* plant = Box("plant", {0.8f, 0}, false);
  FixedSteps(1);
  Take();
  // The contact has to be carried over from the old shape to the new one. Otherwise the objects
  // would see an exit and a new enter although they never parted.
  zombie->transform()->SetLocalScale({1.2f, 1, 1});  // Box2D drops the pair with the old shape
  FixedSteps(1);
  EXPECT_EQ(Take(), (Log{"zombie stay plant", "plant stay zombie"}));
  // The plant now spans 0.75 to 0.85 while the scaled zombie ends at 0.6.
  plant->GetComponent<BoxCollider2D>()->SetSize({0.1f, 0.1f});  // now out of reach
  FixedSteps(1);
  EXPECT_EQ(Take(), (Log{"zombie exit plant", "plant exit zombie"}));
}

TEST_F(PhysicsTest, SeveralBeginsInOneStepAllArriveInCreationOrder) {
  Box("p1", {0, 0}, false);
  Box("p2", {0.2f, 0}, false);
  Box("p3", {-0.2f, 0}, false);
  // The one moving box is created last and put among the others before the first step, so all
  // three contacts begin together. They arrive by the age of the p boxes, and within a pair the
  // older object hears first.
  Box("zombie", {5, 0}, true)->transform()->SetPosition({0, 0});
  FixedSteps(1);
  EXPECT_EQ(Take(),
            (Log{"p1 enter zombie", "zombie enter p1", "p2 enter zombie", "zombie enter p2", "p3 enter zombie", "zombie enter p3"}));
}

TEST_F(PhysicsTest, DisablingOrDeactivatingEndsContactsAtOnce) {
  GameObject* zombie = Box("zombie", {0, 0}, true);
  GameObject* plant = Box("plant", {0, 0}, false);
  FixedSteps(1);
  Take();
  plant->GetComponent<BoxCollider2D>()->SetEnabled(false);
  // No step has run since the collider was switched off, so the exits must have been delivered
  // inside SetEnabled. The step after it must not send them again.
  EXPECT_EQ(Take(), (Log{"zombie exit plant", "plant exit zombie"}));
  FixedSteps(1);
  EXPECT_TRUE(Take().empty());
  plant->GetComponent<BoxCollider2D>()->SetEnabled(true);  // enabled already overlapping
  FixedSteps(1);
  EXPECT_EQ(Take(), (Log{"zombie enter plant", "plant enter zombie"}));
  zombie->SetActive(false);  // the inactive side hears nothing
  EXPECT_EQ(Take(), (Log{"plant exit zombie"}));
}

TEST_F(PhysicsTest, AContactEndedByAnEarlierCallbackIsNotDeliveredLater) {
  GameObject* p1 = Box("p1", {0, 0}, false);
  GameObject* p2 = Box("p2", {0, 0}, false);
  Box("zombie", {0, 0}, true);
  // p1 is older than p2, so its contact with the zombie is delivered first, and that callback
  // switches p2 off while p2's own enter is still waiting.
  Add<SwitchOff>(p1)->target.Reset(p2->GetComponent<Collider2D>());
  FixedSteps(1);
  EXPECT_EQ(Take(), (Log{"p1 enter zombie", "zombie enter p1"}));  // p2's pair never began: no exit owed
  FixedSteps(1);
  EXPECT_EQ(Take(), (Log{"p1 stay zombie", "zombie stay p1"}));
}

TEST_F(PhysicsTest, DestroyingMidContactTellsOnlyTheSurvivor) {
  GameObject* zombie = Box("zombie", {0, 0}, true);
  Box("plant", {0, 0}, false);
  FixedSteps(1);
  Take();
  Destroy(zombie);
  FixedSteps(1);  // the step still sees it; the end of the frame removes it
  EXPECT_EQ(Take(), (Log{"zombie stay plant", "plant stay zombie", "plant exit zombie"}));
  // The removed object must leave no contact behind that could still refer to it.
  EXPECT_EQ(engine().physics().contactCount(), 0u);
}

TEST_F(PhysicsTest, OnlyPairsWithAMovingBodyATriggerAndCollidingLayersCount) {
  // The three pairs stand 10 units apart, so each one breaks a single rule and cannot touch the
  // others.
  Box("still1", {0, 0}, false);
  Box("still2", {0, 0}, false);  // no rigid body on either side
  GameObject* solid = Box("solid", {10, 0}, true);
  solid->GetComponent<BoxCollider2D>()->isTrigger = false;
  GameObject* solid2 = Box("solid2", {10, 0}, false);
  solid2->GetComponent<BoxCollider2D>()->isTrigger = false;  // two non-triggers: no trigger contact
  Box("ghost", {20, 0}, true, "Ghost");
  Box("plant", {20, 0}, false, "Plant");  // Ghost and Plant ignore each other
  FixedSteps(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTest, IgnoredLayersAreNeverPairedInBox2d) {
  Box("ghost", {0, 0}, true, "Ghost");
  Box("plant", {0, 0}, false, "Plant");
  FixedSteps(2);
  EXPECT_TRUE(Take().empty());
  // Shows that the layers are refused when pairs are formed, and not merely filtered out when
  // callbacks are sent.
  EXPECT_EQ(engine().physics().pairCount(), 0u);
  Box("zombie", {0, 0}, false, "Zombie");  // meets the ghost; the two still ones are never paired
  FixedSteps(1);
  EXPECT_EQ(Take(), (Log{"ghost enter zombie", "zombie enter ghost"}));
  EXPECT_EQ(engine().physics().pairCount(), 1u);
}

TEST_F(PhysicsTest, ALayerChangeStartsAndEndsContactsOnTheNextStep) {
  GameObject* ghost = Box("ghost", {0, 0}, true, "Ghost");
  Box("plant", {0, 0}, false, "Plant");
  Box("other", {0, 0}, false, "Ghost");
  FixedSteps(1);
  EXPECT_EQ(Take(), (Log{"ghost enter other", "other enter ghost"}));
  ghost->SetLayer(LayerMask::NameToLayer("Zombie"));  // now it meets plants
  // Queries go by the new layer at once, while contacts wait for the next step.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask("Zombie")), ghost->GetComponent<Collider2D>());
  FixedSteps(1);
  // The new contact comes before the older one because plant was created before other: the order
  // follows the objects, not the age of the contact.
  EXPECT_EQ(Take(), (Log{"ghost enter plant", "plant enter ghost", "ghost stay other", "other stay ghost"}));
  ghost->SetLayer(LayerMask::NameToLayer("Ghost"));
  FixedSteps(1);
  EXPECT_EQ(Take(), (Log{"ghost exit plant", "plant exit ghost", "ghost stay other", "other stay ghost"}));
  // The pair with the plant is gone altogether, not just silent; the one left is ghost with other.
  EXPECT_EQ(engine().physics().pairCount(), 1u);
  EXPECT_EQ(engine().physics().contactCount(), 1u);
}

TEST_F(PhysicsTest, ARigidBodyThatStopsMovingEndsItsContacts) {
  GameObject* zombie = Box("zombie", {0, 0}, true);
  Box("plant", {0, 0}, false);
  auto* body = zombie->GetComponent<Rigidbody2D>();
  // Three ways to stop a body from moving through the world, each with its way back. Every round
  // of the loop starts and ends in contact, so the next switch begins from the same state.
  const std::vector<std::pair<const char*, std::function<void(bool)>>> switches{
      {"enabled", [&](bool on) { body->SetEnabled(on); }},
      {"simulated", [&](bool on) { body->SetSimulated(on); }},
      {"body type", [&](bool on) { body->SetBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Static); }},
  };
  FixedSteps(1);
  Take();
  for (const auto& [what, turn] : switches) {
    SCOPED_TRACE(what);
    turn(false);
    FixedSteps(1);
    EXPECT_EQ(Take(), (Log{"zombie exit plant", "plant exit zombie"}));
    turn(true);
    FixedSteps(1);
    EXPECT_EQ(Take(), (Log{"zombie enter plant", "plant enter zombie"}));
  }
}

TEST_F(PhysicsTest, CallbacksAlsoReachTheRigidBodysObject) {
  GameObject* zombie = Make("zombie");
  Add<Rigidbody2D>(zombie)->SetBodyType(RigidbodyType2D::Kinematic);
  Add<ContactLog>(zombie);
  // The collider sits on a child without a body of its own, so it belongs to the body of the
  // parent.
  GameObject* head = Make("head", zombie);
  Add<BoxCollider2D>(head)->isTrigger = true;
  Add<ContactLog>(head);
  Box("plant", {0, 0}, false);
  FixedSteps(1);
  // The collider's own object hears first, then the object with the body. The plant hears one
  // enter, which names the head and not the zombie.
  EXPECT_EQ(Take(), (Log{"head enter plant", "zombie enter plant", "plant enter head"}));
}

TEST_F(PhysicsTest, BodiesIntegrateTheirVelocityEveryFixedStep) {
  GameObject* moving = Make("moving");
  auto* body = Add<Rigidbody2D>(moving);
  body->SetBodyType(RigidbodyType2D::Kinematic);
  body->SetVelocity({2, 0});
  GameObject* falling = Make("falling");
  Add<Rigidbody2D>(falling);
  // A speed of 2 has to give a distance of 2, so these 50 steps make up one second.
  FixedSteps(50);
  EXPECT_NEAR(moving->transform()->position().x, 2.0f, 1e-3f);
  EXPECT_LT(falling->transform()->position().y, -4.0f);  // about g/2 after one second
  Time::SetTimeScale(0.0f);
  const Vector3 held = moving->transform()->position();
  // With a time scale of 0 frames still pass but no simulated time does, so the position must stay
  // exactly equal, not just close.
  Step(30);
  EXPECT_EQ(moving->transform()->position(), held);
}

TEST_F(PhysicsTest, RaysFindTheFirstHitAndStartingInsideCountsAtZero) {
  Box("near", {3, 0}, false, "Zombie");
  Box("far", {6, 0}, false, "Zombie");
  Box("plant", {4.5f, 0}, false, "Plant");
  const unsigned zombies = LayerMask::GetMask("Zombie");
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 100, zombies);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "near");
  // The box at 3 is 1 wide, so the ray meets its near face at 2.5.
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f, zombies));  // too short
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 100, zombies));
  RaycastHit2D inside = Physics2D::Raycast({3, 0}, {1, 0}, 100, zombies);
  EXPECT_EQ(inside.collider->name(), "near");
  EXPECT_EQ(inside.distance, 0.0f);

  std::vector<std::string> names;
  for (const RaycastHit2D& h : Physics2D::RaycastAll({0, 0}, {1, 0}, 100)) names.push_back(h.collider->name());
  // Sorted by distance along the ray: far was created before plant but lies behind it.
  EXPECT_EQ(names, (std::vector<std::string>{"near", "plant", "far"}));
}

TEST_F(PhysicsTest, DegenerateRaysAreRefusedAndToldOnce) {
  Box("near", {3, 0}, false, "Zombie");
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Ray {
    Vector2 origin;
    Vector2 direction;
    float distance;
    bool hits;
  };
  // An infinite or huge distance is cut to a usable one and still hits, while NaN is refused. A
  // length of 1e-30 cannot reach the box from the origin, but from (3, 0) the ray starts inside
  // it, which counts as a hit.
  const Ray rays[] = {
      {{inf, 0}, {1, 0}, 10, false}, {{nan, 0}, {1, 0}, 10, false},   {{0, 2e6f}, {1, 0}, 10, false}, {{0, 0}, {0, 0}, 10, false},
      {{0, 0}, {inf, 0}, 10, false}, {{0, 0}, {nan, 1}, 10, false},   {{0, 0}, {1, 0}, nan, false},   {{0, 0}, {1, 0}, inf, true},
      {{0, 0}, {1, 0}, 1e30f, true}, {{0, 0}, {1, 0}, 1e-30f, false}, {{3, 0}, {1, 0}, 1e-30f, true},  // too short to have a direction
  };
  // Repeated so that each kind of fault is met several times; the count at the end shows that the
  // repeats add no lines.
  for (int pass = 0; pass < 3; ++pass) {
    for (const Ray& r : rays) {
      SCOPED_TRACE(::testing::Message() << r.origin.x << "," << r.origin.y << " " << r.direction.x << "," << r.direction.y << " "
                                        << r.distance);
      EXPECT_EQ(static_cast<bool>(Physics2D::Raycast(r.origin, r.direction, r.distance)), r.hits);
      EXPECT_EQ(Physics2D::RaycastAll(r.origin, r.direction, r.distance).size(), r.hits ? 1u : 0u);
    }
  }
  // A bad centre and a bad radius are the same kind of fault and share one error line.
  EXPECT_TRUE(Physics2D::OverlapCircleAll({inf, 0}, 1).empty());
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, nan).empty());
  EXPECT_TRUE(Physics2D::OverlapPointAll({0, nan}).empty());
  // One line for each kind of fault, however often it is met: origin, direction, NaN distance, cut
  // distance, circle, point.
  EXPECT_EQ(log.Count(LogLevel::Error), 6);
}

TEST_F(PhysicsTest, DegenerateShapesAndPlacesAreRefusedAndToldOnce) {
  const float inf = std::numeric_limits<float>::infinity();
  // Five objects with one fault each: an infinite place, a NaN place, an infinite size, a huge
  // scale and a NaN radius. Each must still get a usable shape, or Box2D would be given numbers it
  // cannot work with.
  Box("far", {inf, 0}, false, "Zombie");
  Box("moving far", {0, std::numeric_limits<float>::quiet_NaN()}, true, "Zombie");
  Box("huge", {0, 0}, false, "Zombie")->GetComponent<BoxCollider2D>()->SetSize({inf, 1});
  GameObject* scaled = Box("scaled", {0, 0}, false, "Zombie");
  scaled->transform()->SetLocalScale({1e30f, 1e30f, 1});
  GameObject* ring = Make("ring");
  ring->SetLayer(LayerMask::NameToLayer("Zombie"));
  Add<CircleCollider2D>(ring)->SetRadius(std::numeric_limits<float>::quiet_NaN());
  // Stands on the ray's path but in the Default layer, so the mask in the last check leaves it out
  // and the count is 5.
  Box("mover", {-2, 0}, true);
  for (int i = 0; i < 5; ++i) {
    FixedSteps(1);
    Physics2D::RaycastAll({-10, 0}, {1, 0}, 20);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 5);  // once per object, not per step
  // The smallest shape stands in for one too large, and a body never placed waits at the origin: the
  // ray meets all five there.
  EXPECT_EQ(Physics2D::RaycastAll({-10, 0}, {1, 0}, 20, LayerMask::GetMask("Zombie")).size(), 5u);
}

// A collider whose own transform never changes still moves with what is above it, also when the parent
// moved twice without anyone reading its place in between, and when it is put under another parent.
TEST_F(PhysicsTest, QueriesFollowCollidersMovedByAnObjectAboveThem) {
  GameObject* holder = Make("holder");
  GameObject* other = Make("other");
  other->transform()->SetPosition({-20, 0});
  GameObject* part = Make("part", holder);
  Add<BoxCollider2D>(part);
  Collider2D* collider = part->GetComponent<Collider2D>();
  // This first query places the shape at the origin, so the later ones test that it is moved and
  // not just built in the right place.
  ASSERT_EQ(Physics2D::OverlapPoint({0, 0}), collider);
  holder->transform()->SetPosition({10, 0});
  holder->transform()->SetPosition({20, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), collider);
  // The scale stretches the box to 6 along its own y axis, and the quarter turn lays that axis
  // along x. Centred on 20 it covers 17 to 23, which takes in the point at 17.5.
  holder->transform()->SetLocalRotation(90.0f);
  holder->transform()->SetLocalScale({1, 6, 1});
  EXPECT_EQ(Physics2D::OverlapPoint({17.5f, 0}), collider) << "turned and stretched along x";
  // With false the part keeps its local position of zero, so it jumps to the new parent's place at
  // -20 and leaves the turn and stretch behind.
  part->transform()->SetParent(other->transform(), false);
  EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({-20, 0}), collider);
}

// Shapes are synced only when something they follow changed: each case changes it in another way,
// between two queries of one frame, and the shape must be found at its new place and not at its old.
TEST_F(PhysicsTest, AShapeFollowsEveryWayItsPlacementChanges) {
  struct Case {
    const char* what;
    Vector2 now;  // where the collider must be found after `change`
    std::function<void(GameObject* top, GameObject* middle, GameObject* part)> change;
  };
  // In the third case the part is first given the local place (0, 1) and then its parent moves to
  // (5, 0), so it must be found at (5, 1), with both changes in it.
  const std::vector<Case> cases{
      {"its own object moved",
       {3, 0},
       [](GameObject*, GameObject*, GameObject* part) {
         part->transform()->SetPosition({3, 0});
       }},
      {"an object two levels above moved",
       {0, 4},
       [](GameObject* top, GameObject*, GameObject*) {
         top->transform()->SetPosition({0, 4});
       }},
      {"the one above moved after it was",
       {5, 1},
       [](GameObject*, GameObject* middle, GameObject* part) {
         part->transform()->SetLocalPosition({0, 1});
         middle->transform()->SetPosition({5, 0});
       }},
      {"put under another object",
       {-7, 0},
       [this](GameObject*, GameObject*, GameObject* part) {
         GameObject* other = Make("other");
         other->transform()->SetPosition({-7, 0});
         part->transform()->SetParent(other->transform(), false);
       }},
      {"moved while inactive, then activated",
       {6, 6},
       [](GameObject*, GameObject* middle, GameObject* part) {
         middle->SetActive(false);
         part->transform()->SetPosition({6, 6});
         middle->SetActive(true);
       }},
      {"moved, switched off and on before any query, moved again",
       {2, 2},
       [](GameObject*, GameObject*, GameObject* part) {
         part->transform()->SetPosition({1, 1});
         part->GetComponent<Collider2D>()->SetEnabled(false);
         part->GetComponent<Collider2D>()->SetEnabled(true);
         part->transform()->SetPosition({2, 2});
       }},
      {"a moved sibling destroyed before the sync",
       {0, -3},
       [this](GameObject*, GameObject* middle, GameObject* part) {
         // Child 1 is the sibling, since the part was made first. It is moved and then destroyed,
         // so a change is still waiting for an object that no longer exists when the shapes are
         // next synced.
         middle->transform()->GetChild(1)->SetPosition({9, 9});
         Destroy(middle->transform()->GetChild(1)->gameObject());
         part->transform()->SetPosition({0, -3});
         Step(1, kNoFixedStep);  // the end of the frame removes it, before anything synced
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* top = Make("top");
    GameObject* middle = Make("middle", top);
    GameObject* part = Make("part", middle);
    Add<BoxCollider2D>(part);
    // The offset of 20 keeps the sibling's box away from the points the cases ask about.
    Add<BoxCollider2D>(Make("sibling", middle))->SetOffset({0, 20});
    Collider2D* collider = part->GetComponent<Collider2D>();
    // Syncs the shape at its first place, so that what follows depends on the change being
    // noticed.
    ASSERT_EQ(Physics2D::OverlapPoint({0, 0}), collider);
    c.change(top, middle, part);
    EXPECT_EQ(Physics2D::OverlapPoint(c.now), collider);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // Clears the objects for the next case. The part that was put under `other` is not below top
    // any more and stays at (-7, 0), where no later case looks.
    Destroy(top);
    // Even added together, the eight short frames of this test make 0.8 of a fixed step, so it is
    // the queries and not a physics step that must sync the shapes.
    Step(1, kNoFixedStep);
  }
}

// A rigid body moved by code goes on from where it was put, and its colliders with it.
TEST_F(PhysicsTest, ABodyMovedByCodeIntegratesFromItsNewPlace) {
  GameObject* zombie = Make("zombie");
  auto* body = Add<Rigidbody2D>(zombie);
  body->SetBodyType(RigidbodyType2D::Kinematic);
  body->SetVelocity({1, 0});
  // On a child, to show that colliders below the body's object move along with it.
  Add<BoxCollider2D>(Make("head", zombie))->SetOffset({0, 1});
  FixedSteps(1);
  zombie->transform()->SetPosition({10, 0});
  FixedSteps(1);
  // One step at speed 1 counted from the new place. A body that went on from its old place would
  // end near 0 instead.
  EXPECT_NEAR(zombie->transform()->position().x, 10.0f + Clock::kFixedDeltaTime, 1e-4f);
  // The box is 1 wide and centred on the body's x and a height of 1, so a point 0.3 to the right
  // of the centre lies inside it.
  EXPECT_NE(Physics2D::OverlapPoint({10.3f + Clock::kFixedDeltaTime, 1}), nullptr);
}

// Box2D's step reads no clock: its profile, which only the clock fills, stays zero under real work.
TEST(Box2dStep, ReadsNoClock) {
  b2World world(b2Vec2(0, -10));
  b2BodyDef def;
  def.type = b2_dynamicBody;
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  for (int i = 0; i < 200; ++i) {
    // Twenty boxes to a row, with i / 20 dividing integers: box 45 goes to column 5 of row 2. They
    // are 1 wide and 1 apart, so neighbours touch and the step has contacts to work on.
    def.position.Set(static_cast<float>(i % 20), static_cast<float>(i / 20));
    world.CreateBody(&def)->CreateFixture(&box, 1.0f);
  }
  for (int i = 0; i < 20; ++i) world.Step(1.0f / 60.0f, 8, 3);
  const b2Profile& p = world.GetProfile();
  for (float phase : {p.step, p.collide, p.solve, p.solveInit, p.solveVelocity, p.solvePosition, p.broadphase, p.solveTOI}) {
    EXPECT_EQ(phase, 0.0f);
  }
}

TEST_F(PhysicsTest, QueriesUseExactShapesCurrentPlacesAndOnlyEnabledColliders) {
  GameObject* box = Box("box", {0, 0}, false);
  GameObject* ring = Make("ring");
  ring->transform()->SetPosition({5, 5});
  Add<CircleCollider2D>(ring)->SetRadius(1.0f);
  // The circle's box reaches (5.9, 5.9), its shape does not.
  EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 5.9f}), nullptr);
  // About 0.71 from the centre of a circle of radius 1, so inside; the point before it is about
  // 1.27 away.
  EXPECT_EQ(Physics2D::OverlapPoint({5.5f, 5.5f}), ring->GetComponent<Collider2D>());
  // A circle that touches the box's corner region only through its bounding box.
  EXPECT_TRUE(Physics2D::OverlapCircleAll({1.3f, 1.3f}, 0.35f).empty());
  // The circle reaches left to 0.4 and the box ends at 0.5.
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.2f, 0}, 0.8f).size(), 1u);

  box->transform()->SetPosition({5, 5});  // seen at once, without a step
  std::vector<std::string> names;
  for (Collider2D* c : Physics2D::OverlapCircleAll({5, 5}, 0.1f)) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"box", "ring"}));  // creation order
  box->transform()->SetLocalScale({2, 4, 1});
  const Bounds b = box->GetComponent<Collider2D>()->bounds();
  EXPECT_NEAR(b.size.x, 2.0f, 1e-4f);
  EXPECT_NEAR(b.size.y, 4.0f, 1e-4f);
  // Scaled to 2 by 4 around (5, 5), the box covers x from 4 to 6 and y from 3 to 7.
  EXPECT_TRUE(box->GetComponent<Collider2D>()->OverlapPoint({5.9f, 6.9f}));

  // One collider is switched off itself and the other sits on an inactive object; both kinds must
  // vanish from circle queries and rays at once.
  ring->GetComponent<Collider2D>()->SetEnabled(false);
  box->SetActive(false);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({5, 5}, 2).empty());
  EXPECT_FALSE(Physics2D::Raycast({0, 5}, {1, 0}));
}

}  // namespace
}  // namespace fr::test
