#pragma once
// The physics world over Box2D, and the queries game code makes.
//
// Trigger contacts: a pair of enabled colliders on active objects, at least one a trigger, on layers that
// collide (project.json "ignoreLayerCollisions"), and at least one attached to a Rigidbody2D that is not
// Static, is in contact while their shapes overlap at the objects' current placements. Box2D never pairs
// colliders whose layers do not collide, so a crowd on one such layer costs nothing; an object moved to
// another layer is paired anew from the next step on. Every fixed step,
// after FixedUpdate and the body step, new pairs get OnTriggerEnter2D, continuing pairs OnTriggerStay2D and
// ended pairs OnTriggerExit2D: exits first, then enters, then stays, each in the order of the colliders'
// creation. Disabling, deactivating or destroying a collider ends its contacts at once (Exit to both sides,
// but not to behaviours that are being destroyed). Callbacks go to every behaviour of each collider's
// object, and of its rigid body's object when that is another, while the object is active.
//
// Queries see every enabled collider where its object is now, triggers included, filtered by a layer
// mask. A ray that starts inside a collider hits it at distance 0. Equal distances, and lists without a
// distance, come in the colliders' creation order.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

class b2World;
class b2Fixture;
struct b2AABB;

namespace fr {

struct ProjectSettings;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0.0f;
  float fraction = 0.0f;
  explicit operator bool() const { return collider != nullptr; }
  Transform* transform() const;
};

class PhysicsWorld {
 public:
  static constexpr unsigned kAllLayers = 0xffffffffu;

  explicit PhysicsWorld(const ProjectSettings& project);
  // Layers and gravity come from here; the engine points it at newly loaded content.
  void SetProject(const ProjectSettings& project);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Add(Collider2D* collider);
  void Remove(Collider2D* collider);
  void Add(Rigidbody2D* body);
  void Remove(Rigidbody2D* body);

  // One fixed step: bodies follow moved transforms, velocities integrate, transforms take the results,
  // and trigger contacts are dispatched.
  void Step(float dt);
  // Brings every shape to its object's current placement; queries call it when something moved.
  void SyncTransforms();
  void SyncIfMoved() {
    if (!dirtyBodies_.empty() || !dirtyColliders_.empty()) SyncTransforms();
  }
  // What may need a sync: a collider or body whose transform changed, a collider whose shape or layer did.
  void Dirty(Collider2D* collider);
  void Dirty(Rigidbody2D* body);
  // The colliders below a rigid body find their attached body again, and sync: how they pair may change.
  void RefreshAttachments(Rigidbody2D* body);

  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask);
  std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, unsigned layerMask);
  std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, unsigned layerMask);
  std::vector<Collider2D*> OverlapPointAll(Vector2 point, unsigned layerMask);
  // Whether OverlapCircleAll would find this collider: the same layer and shape test, for searches that
  // know their few candidates and need not visit every shape in reach.
  bool OverlapsCircle(const Collider2D& collider, Vector2 center, float radius, unsigned layerMask);

  // How far from the origin, in units, a shape may lie or reach and a ray may go: Box2D asserts on
  // what it cannot bound, so physics refuses anything beyond (or not finite) before it gets there.
  static constexpr float kReach = 1e6f;
  static bool Within(float v) { return v >= -kReach && v <= kReach; }  // false for NaN
  // Logs an error the first time it is given; bad data that is met every frame is told once.
  void ReportOnce(const std::string& message);

  // Trigger contacts in force: entered and not yet exited.
  std::size_t contactCount() const {
    return static_cast<std::size_t>(
        std::count_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return c.announced && !c.ended; }));
  }
  // The pairs Box2D keeps (shapes whose boxes overlap, touching or not): what the layer matrix saves.
  std::size_t pairCount() const;

 private:
  struct Contact {
    std::uint64_t first;  // creation sequences of a and b, the order contacts are kept and dispatched in
    std::uint64_t second;
    Collider2D* a;  // the earlier created of the two
    Collider2D* b;
    bool touching;   // Box2D reports the shapes overlapping
    bool announced;  // Enter was delivered, so Exit is owed
    bool ended;      // a collider left during a dispatch; dropped when it ends
    friend bool operator<(const Contact& x, const Contact& y) { return x.first != y.first ? x.first < y.first : x.second < y.second; }
  };
  static Contact MakeContact(Collider2D* a, Collider2D* b);
  enum class ContactEvent { Enter, Stay, Exit };
  class LayerFilter;
  class TouchListener;

  static bool Reportable(const Collider2D* a, const Collider2D* b);
  static bool Moving(const Collider2D* c);
  bool Integrates(const Rigidbody2D& r) const;

 public:
  static bool InMask(const b2Fixture* f, unsigned mask);

 private:
  void SyncCollider(Collider2D& c);
  void Touched(Collider2D* a, Collider2D* b, bool touching);
  static Contact* Find(std::vector<Contact>& list, const Contact& key);
  void UpdateContacts();
  bool Dispatch(ContactEvent event, Collider2D* self, Collider2D* other);  // whether anyone was called
  void Deliver(ContactEvent event, Collider2D* a, Collider2D* b);
  template <class F>
  void QueryBox(const b2AABB& box, F&& each);
  void Found(b2Fixture* fixture);
  std::vector<Collider2D*> FoundInCreationOrder();
  b2Body* CreateBody(int type, Vector3 position, float rotation);
  // Whether a body may be put at the placement of `t`; reports one that may not.
  bool Placeable(const Transform& t, Vector3 position, float rotation);
  // Whether a ray can be cast, with its unit direction; reports one that cannot.
  bool Castable(Vector2 origin, Vector2 direction, float& distance, Vector2& dir);

  const ProjectSettings* project_;
  std::unique_ptr<LayerFilter> filter_;
  std::unique_ptr<TouchListener> listener_;
  std::unique_ptr<b2World> world_;
  std::vector<Collider2D*> colliders_;  // creation order
  std::vector<Rigidbody2D*> bodies_;    // creation order
  std::vector<Contact> contacts_;       // every touching pair, sorted by (a, b) creation order
  std::vector<Contact> begun_;          // pairs that began touching in this step, not yet in contacts_
  // Waiting for a sync, which takes them in creation order, as a scan of every one would.
  std::vector<Rigidbody2D*> dirtyBodies_;
  std::vector<Collider2D*> dirtyColliders_;
  std::set<std::string> reported_;
  // Kept between steps so that a step allocates nothing.
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> exits_;
  std::vector<std::size_t> enters_;
  std::vector<std::size_t> stays_;
  std::vector<Ref<Behaviour>> scratch_;
  std::vector<std::pair<std::uint64_t, Collider2D*>> found_;  // a query's hits, by creation sequence
  bool dispatching_ = false;
  std::uint64_t epoch_ = 1;  // see Dispatch
};

// The current engine's physics, as game code queries it.
class Physics2D {
 public:
  static constexpr unsigned AllLayers = PhysicsWorld::kAllLayers;
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e4f, unsigned layerMask = AllLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = 1e4f, unsigned layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, unsigned layerMask = AllLayers);
  static Collider2D* OverlapCircle(Vector2 center, float radius, unsigned layerMask = AllLayers);
  static bool OverlapsCircle(const Collider2D& collider, Vector2 center, float radius, unsigned layerMask = AllLayers);
  static Collider2D* OverlapPoint(Vector2 point, unsigned layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, unsigned layerMask = AllLayers);
  static void SyncTransforms();
};

}  // namespace fr
