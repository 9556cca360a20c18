#include "platform/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/content/Content.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace fr {
namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
// A shape's category holds its object's layer as of the last sync: the filter and queries read it there.
uint16 LayerOf(const b2Fixture* f) { return f->GetFilterData().categoryBits; }

bool Earlier(const Collider2D* a, const Collider2D* b) { return a->sequence() < b->sequence(); }

template <class F>
class QueryCallback final : public b2QueryCallback {
 public:
  explicit QueryCallback(F& each) : each_(each) {}
  bool ReportFixture(b2Fixture* fixture) override {
    each_(fixture);
    return true;
  }

 private:
  F& each_;
};

}  // namespace

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

// Box2D asks before it makes a pair: colliders on layers that do not collide never get one.
class PhysicsWorld::LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const PhysicsWorld& world) : world_(world) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world_.project_->LayersCollide(LayerOf(a), LayerOf(b)); }

 private:
  const PhysicsWorld& world_;
};

// Box2D tells when a pair's shapes start and stop overlapping, during its step and when it destroys a
// pair (a body, shape or filter change); the world turns that into trigger events after each step.
class PhysicsWorld::TouchListener final : public b2ContactListener {
 public:
  explicit TouchListener(PhysicsWorld& world) : world_(world) {}
  void BeginContact(b2Contact* k) override { world_.Touched(ColliderOf(k->GetFixtureA()), ColliderOf(k->GetFixtureB()), true); }
  void EndContact(b2Contact* k) override { world_.Touched(ColliderOf(k->GetFixtureA()), ColliderOf(k->GetFixtureB()), false); }

 private:
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(const ProjectSettings& project)
    : project_(&project),
      filter_(std::make_unique<LayerFilter>(*this)),
      listener_(std::make_unique<TouchListener>(*this)),
      world_(std::make_unique<b2World>(ToB2(project.gravity))) {
  world_->SetAllowSleeping(false);  // a sleeping pair stops being tested; transforms move bodies any time
  world_->SetContactFilter(filter_.get());
  world_->SetContactListener(listener_.get());
}

void PhysicsWorld::SetProject(const ProjectSettings& project) {
  project_ = &project;
  world_->SetGravity(ToB2(project.gravity));
  for (Collider2D* c : colliders_) {  // the new layer matrix decides every pair again, from the next step
    c->fixture_->Refilter();
    c->body_->SetTransform(c->body_->GetPosition(), c->body_->GetAngle());
  }
}

std::size_t PhysicsWorld::pairCount() const { return static_cast<std::size_t>(world_->GetContactCount()); }

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::ReportOnce(const std::string& message) {
  if (reported_.insert(message).second) Log::Error(message);
}

bool PhysicsWorld::Placeable(const Transform& t, Vector3 position, float rotation) {
  if (Within(position.x) && Within(position.y) && std::isfinite(rotation)) return true;
  ReportOnce(
      Format("physics: \"{0}\" is placed where physics cannot follow (not finite, or beyond {1} units); "
             "its shapes stay where they were",
             t.gameObject()->name, kReach));
  return false;
}

b2Body* PhysicsWorld::CreateBody(int type, Vector3 position, float rotation) {
  b2BodyDef def;
  def.type = static_cast<b2BodyType>(type);
  def.position = b2Vec2(position.x, position.y);
  def.angle = rotation * Mathf::Deg2Rad;
  def.gravityScale = 0.0f;  // collider bodies only carry shapes; rigid bodies set their own scale
  def.fixedRotation = true;
  return world_->CreateBody(&def);
}

template <class F>
void PhysicsWorld::QueryBox(const b2AABB& box, F&& each) {
  QueryCallback<F> callback(each);
  world_->QueryAABB(&callback, box);
}

// ---- Membership ----

void PhysicsWorld::Add(Collider2D* c) {
  Transform* t = c->transform();
  c->body_ = Placeable(*t, t->position(), t->rotation()) ? CreateBody(b2_staticBody, t->position(), t->rotation())
                                                         : CreateBody(b2_staticBody, Vector3{}, 0.0f);
  c->syncedPosition_ = t->position();
  c->syncedRotation_ = t->rotation();
  c->shapeDirty_ = true;
  c->registered_ = true;
  c->world_ = this;
  c->attached_.Reset(c->GetComponentInParent<Rigidbody2D>());
  colliders_.insert(std::upper_bound(colliders_.begin(), colliders_.end(), c, Earlier), c);
  t->AddWatcher(c);
  SyncCollider(*c);
}

void PhysicsWorld::Remove(Collider2D* c) {
  if (!c->registered_) return;
  c->registered_ = false;  // Box2D's ends for its pairs, as the body goes, are ours to tell
  std::erase(colliders_, c);
  c->transform()->RemoveWatcher(c);
  if (c->queued_) std::erase(dirtyColliders_, c);
  c->queued_ = false;
  std::vector<Contact> ended;
  for (Contact& k : contacts_) {
    if ((k.a == c || k.b == c) && !k.ended) {
      if (k.announced) ended.push_back(k);
      k.ended = true;
    }
  }
  // During a dispatch the list keeps its places (the loop holds indices); it is compacted after.
  if (!dispatching_) std::erase_if(contacts_, [](const Contact& k) { return k.ended; });
  std::erase_if(begun_, [c](const Contact& k) { return k.a == c || k.b == c; });
  world_->DestroyBody(c->body_);
  c->body_ = nullptr;
  c->fixture_ = nullptr;
  for (const Contact& k : ended) Deliver(ContactEvent::Exit, k.a, k.b);
}

void PhysicsWorld::Add(Rigidbody2D* r) {
  Transform* t = r->transform();
  const int type = r->bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                   : r->bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                : b2_staticBody;
  r->body_ =
      Placeable(*t, t->position(), t->rotation()) ? CreateBody(type, t->position(), t->rotation()) : CreateBody(type, Vector3{}, 0.0f);
  r->syncedPosition_ = t->position();
  r->syncedRotation_ = t->rotation();
  r->world_ = this;
  t->AddWatcher(r);
  r->Apply();
  bodies_.insert(std::upper_bound(bodies_.begin(), bodies_.end(), r,
                                  [](const Rigidbody2D* x, const Rigidbody2D* y) { return x->sequence() < y->sequence(); }),
                 r);
  RefreshAttachments(r);
}

void PhysicsWorld::RefreshAttachments(Rigidbody2D* r) {
  for (Collider2D* c : colliders_) {
    if (c->transform()->IsChildOf(r->transform())) {
      c->attached_.Reset(c->GetComponentInParent<Rigidbody2D>());
      Dirty(c);
    }
  }
}

void PhysicsWorld::Remove(Rigidbody2D* r) {
  if (!r->body_) return;
  r->velocity_ = FromB2(r->body_->GetLinearVelocity());
  r->angularVelocity_ = r->body_->GetAngularVelocity() * Mathf::Rad2Deg;
  std::erase(bodies_, r);
  r->transform()->RemoveWatcher(r);
  if (r->queued_) std::erase(dirtyBodies_, r);
  r->queued_ = false;
  world_->DestroyBody(r->body_);
  r->body_ = nullptr;
  RefreshAttachments(r);  // the colliders it carried may stop moving
}

// ---- Placement ----

void PhysicsWorld::SyncCollider(Collider2D& c) {
  // Box2D drops a body's pairs when its type or a shape's filter changes, and would look for the new
  // ones only after the next step had tested its pairs: their Enter would come a step late. Setting the
  // body, even where it is, has them made first.
  bool repair = false;
  // Box2D pairs shapes only where one body is dynamic: a moving collider's body is, with no gravity.
  const b2BodyType type = Moving(&c) ? b2_dynamicBody : b2_staticBody;
  if (c.body_->GetType() != type) {
    c.body_->SetType(type);
    repair = true;
  }
  Transform* t = c.transform();
  const bool moved = t->worldVersion() != c.syncedVersion_;
  if (!moved && !repair && !c.shapeDirty_ && static_cast<uint16>(c.gameObject()->layer()) == LayerOf(c.fixture_)) return;
  const Vector3 position = t->position();
  const float rotation = t->rotation();
  const Vector3 scale = t->lossyScale();
  c.syncedVersion_ = t->worldVersion();
  if (c.shapeDirty_ || !(scale == c.builtScale_)) {
    if (c.fixture_) c.body_->DestroyFixture(c.fixture_);
    c.MakeFixture(*c.body_, scale);
    c.builtScale_ = scale;
    c.shapeDirty_ = false;
  }
  if (const auto layer = static_cast<uint16>(c.gameObject()->layer()); layer != LayerOf(c.fixture_)) {
    b2Filter filter = c.fixture_->GetFilterData();
    filter.categoryBits = layer;
    c.fixture_->SetFilterData(filter);  // pairs the layers no longer allow end in the next step
    repair = true;
  }
  if ((repair || !(position == c.syncedPosition_) || rotation != c.syncedRotation_) && Placeable(*t, position, rotation)) {
    c.body_->SetTransform(b2Vec2(position.x, position.y), rotation * Mathf::Deg2Rad);
    c.syncedPosition_ = position;
    c.syncedRotation_ = rotation;
  }
}

void PhysicsWorld::Dirty(Collider2D* c) {
  if (c->queued_) return;
  c->queued_ = true;
  dirtyColliders_.push_back(c);
}

void PhysicsWorld::Dirty(Rigidbody2D* r) {
  if (r->queued_) return;
  r->queued_ = true;
  dirtyBodies_.push_back(r);
}

void PhysicsWorld::SyncTransforms() {
  // Box2D's broad phase, and so the order of pairs and of query results, follows the order of the
  // moves: they are made in creation order, whatever order the transforms were changed in.
  auto bySequence = [](const auto* x, const auto* y) { return x->sequence() < y->sequence(); };
  if (!std::is_sorted(dirtyBodies_.begin(), dirtyBodies_.end(), bySequence))
    std::sort(dirtyBodies_.begin(), dirtyBodies_.end(), bySequence);
  for (Rigidbody2D* r : dirtyBodies_) {
    r->queued_ = false;
    Transform* t = r->transform();
    const Vector3 position = t->position();
    const float rotation = t->rotation();
    if ((!(position == r->syncedPosition_) || rotation != r->syncedRotation_) && Placeable(*t, position, rotation)) {
      r->body_->SetTransform(b2Vec2(position.x, position.y), rotation * Mathf::Deg2Rad);
      r->syncedPosition_ = position;
      r->syncedRotation_ = rotation;
    }
  }
  dirtyBodies_.clear();
  if (!std::is_sorted(dirtyColliders_.begin(), dirtyColliders_.end(), bySequence)) {
    std::sort(dirtyColliders_.begin(), dirtyColliders_.end(), bySequence);
  }
  for (Collider2D* c : dirtyColliders_) {
    c->queued_ = false;
    SyncCollider(*c);
  }
  dirtyColliders_.clear();
}

// ---- Step and contacts ----

bool PhysicsWorld::Reportable(const Collider2D* a, const Collider2D* b) {
  // The moving side is Box2D's to require: a collider's body is dynamic exactly when it moves, as of the
  // sync that every change of a rigid body asks for, and Box2D pairs nothing without a dynamic body.
  return a->isTrigger || b->isTrigger;
}

bool PhysicsWorld::InMask(const b2Fixture* f, unsigned mask) {
  const unsigned layer = LayerOf(f);
  return layer < 32 && ((mask >> layer) & 1u);
}

bool PhysicsWorld::Moving(const Collider2D* c) {
  const Rigidbody2D* r = c->attachedRigidbody();
  return r && r->bodyType() != RigidbodyType2D::Static && r->simulated() && r->isActiveAndEnabled();
}

PhysicsWorld::Contact PhysicsWorld::MakeContact(Collider2D* a, Collider2D* b) {
  if (Earlier(b, a)) std::swap(a, b);
  return Contact{a->sequence(), b->sequence(), a, b, true, false, false};
}

PhysicsWorld::Contact* PhysicsWorld::Find(std::vector<Contact>& list, const Contact& key) {
  const auto it = std::lower_bound(list.begin(), list.end(), key);
  return it != list.end() && !(key < *it) ? &*it : nullptr;
}

void PhysicsWorld::Touched(Collider2D* a, Collider2D* b, bool touching) {
  if (!a->registered_ || !b->registered_) return;  // Remove has told its own ends
  const Contact key = MakeContact(a, b);
  // An end only marks the pair, so that the lists keep their places while they are dispatched; a pair
  // that ends and begins again between two steps (a shape rebuilt) goes on as it was.
  if (Contact* known = Find(contacts_, key)) {
    known->touching = touching;
  } else if (touching) {
    begun_.push_back(key);
  } else {
    std::erase_if(begun_, [&](const Contact& k) { return !(k < key) && !(key < k); });
  }
}

bool PhysicsWorld::Integrates(const Rigidbody2D& r) const {
  if (!r.simulated_ || r.bodyType_ == RigidbodyType2D::Static) return false;
  const b2Vec2 v = r.body_->GetLinearVelocity();
  if (v.x != 0.0f || v.y != 0.0f || r.body_->GetAngularVelocity() != 0.0f) return true;
  return r.bodyType_ == RigidbodyType2D::Dynamic && r.gravityScale_ != 0.0f && !(project_->gravity == Vector2{});
}

void PhysicsWorld::Step(float dt) {
  SyncIfMoved();
  // A rigid body carries no shapes (its colliders have bodies of their own), so one with nothing to
  // integrate sits the step out: Box2D would spend an island on it.
  for (Rigidbody2D* r : bodies_) {
    if (const bool integrates = Integrates(*r); r->body_->IsEnabled() != integrates) r->body_->SetEnabled(integrates);
  }
  world_->Step(dt, 8, 3);
  for (Rigidbody2D* r : bodies_) {
    if (!r->body_->IsEnabled()) continue;  // still where it was put
    const b2Vec2 p = r->body_->GetPosition();
    Transform* t = r->transform();
    const Vector3 now{p.x, p.y, t->position().z};
    if (!(now == r->syncedPosition_)) t->SetPosition(now);
    if (!r->freezeRotation) {
      const float degrees = r->body_->GetAngle() * Mathf::Rad2Deg;
      if (degrees != r->syncedRotation_) t->SetRotation(degrees);
    }
    r->syncedPosition_ = t->position();
    r->syncedRotation_ = t->rotation();
  }
  SyncIfMoved();
  UpdateContacts();

  // Exits name colliders that may have left the list, so they hold references. Enters and stays are
  // indices: while they are dispatched, a collider switched off only marks its contacts ended.
  dispatching_ = true;
  ++epoch_;  // anything may have changed since the last dispatch
  for (auto& [a, b] : exits_) {
    if (a && b) Deliver(ContactEvent::Exit, a.get(), b.get());
  }
  for (std::size_t index : enters_) {
    Contact& c = contacts_[index];
    if (c.ended) continue;
    c.announced = true;
    Deliver(ContactEvent::Enter, c.a, c.b);
  }
  for (std::size_t index : stays_) {
    const Contact& c = contacts_[index];
    if (!c.ended) Deliver(ContactEvent::Stay, c.a, c.b);
  }
  dispatching_ = false;
  std::erase_if(contacts_, [](const Contact& c) { return c.ended; });
}

void PhysicsWorld::UpdateContacts() {
  // The pairs that began join the list in its order; then every touching pair is weighed as it is now,
  // since a trigger flag may have changed without Box2D seeing it.
  if (!begun_.empty()) {
    std::sort(begun_.begin(), begun_.end());
    const auto middle = contacts_.insert(contacts_.end(), begun_.begin(), begun_.end());
    std::inplace_merge(contacts_.begin(), middle, contacts_.end());
    begun_.clear();
  }
  exits_.clear();
  enters_.clear();
  stays_.clear();
  std::size_t kept = 0;
  for (Contact& c : contacts_) {
    const bool reported = c.touching && Reportable(c.a, c.b);
    if (!reported && c.announced) {
      exits_.emplace_back(c.a, c.b);
      c.announced = false;
    }
    if (!c.touching) continue;  // pairs that stopped overlapping leave the list
    if (reported) (c.announced ? stays_ : enters_).push_back(kept);
    contacts_[kept++] = c;
  }
  contacts_.resize(kept);
}

bool PhysicsWorld::Dispatch(ContactEvent event, Collider2D* self, Collider2D* other) {
  // During a dispatch, who receives changes only through a callback, and every callback starts a new
  // epoch: until then a collider found unheard stays so, and its other contacts skip the search.
  std::uint64_t& unheard = self->unheardAt_[static_cast<int>(event)];
  if (dispatching_ && unheard == epoch_) return false;
  auto wants = [event](const ComponentType& t) {
    return event == ContactEvent::Enter ? t.hasTriggerEnter : event == ContactEvent::Stay ? t.hasTriggerStay : t.hasTriggerExit;
  };
  std::vector<Ref<Behaviour>>& receivers = scratch_;
  receivers.clear();
  GameObject* objects[2] = {self->gameObject(), nullptr};
  if (Rigidbody2D* r = self->attachedRigidbody(); r && r->gameObject() != objects[0]) objects[1] = r->gameObject();
  for (GameObject* object : objects) {
    if (!object || !object->activeInHierarchy() || object->triggerListeners() == 0) continue;
    for (const auto& c : object->components()) {
      if (wants(c->type()) && !c->dying()) receivers.emplace_back(static_cast<Behaviour*>(c.get()));
    }
  }
  if (receivers.empty()) {
    unheard = epoch_;
    return false;
  }
  // Callbacks may raise more contact events: work from a copy of this list.
  const std::vector<Ref<Behaviour>> list = receivers;
  Ref<Collider2D> otherRef(other);
  for (const Ref<Behaviour>& b : list) {
    if (!b || !otherRef || b->dying()) continue;
    ++epoch_;
    switch (event) {
      case ContactEvent::Enter:
        b->OnTriggerEnter2D(other);
        break;
      case ContactEvent::Stay:
        b->OnTriggerStay2D(other);
        break;
      case ContactEvent::Exit:
        b->OnTriggerExit2D(other);
        break;
    }
    ++epoch_;  // what it changed is seen from here on, also by what it raised itself
  }
  return true;
}

void PhysicsWorld::Deliver(ContactEvent event, Collider2D* a, Collider2D* b) {
  Ref<Collider2D> second(b);
  Ref<Collider2D> first(a);
  // Only a callback can have destroyed either side.
  if (!Dispatch(event, a, b) || (second && first)) Dispatch(event, b, a);
}

// ---- Queries ----

namespace {

class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(bool all, unsigned mask) : all_(all), mask_(mask) {}
  std::vector<RaycastHit2D> hits;

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (!PhysicsWorld::InMask(fixture, mask_)) return -1.0f;  // filter out, go on
    Collider2D* c = ColliderOf(fixture);
    RaycastHit2D hit{c, FromB2(point), FromB2(normal), 0.0f, fraction};
    if (all_) {
      hits.push_back(hit);
      return 1.0f;
    }
    if (hits.empty() || fraction < hits[0].fraction || (fraction == hits[0].fraction && c->sequence() < hits[0].collider->sequence())) {
      hits.assign(1, hit);
    }
    return fraction;  // clip: only nearer (or equally near) hits from now on
  }

 private:
  bool all_;
  unsigned mask_;
};

}  // namespace

bool PhysicsWorld::Castable(Vector2 origin, Vector2 direction, float& distance, Vector2& dir) {
  if (!Within(origin.x) || !Within(origin.y)) {
    ReportOnce(Format("physics: a ray from a point that is not finite or beyond {0} units is not cast", kReach));
    return false;
  }
  dir = direction.normalized();
  if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || dir == Vector2{}) {
    ReportOnce("physics: a ray with no usable direction (zero or not finite) is not cast");
    return false;
  }
  if (std::isnan(distance)) {
    ReportOnce("physics: a ray whose distance is not a number is not cast");
    return false;
  }
  if (distance < 0.0f) return false;  // reaches nothing
  if (!Within(distance)) {
    ReportOnce(Format("physics: a ray distance that is not finite or beyond {0} units is cut to {0}", kReach));
    distance = kReach;
  }
  // A segment too short to have a direction in floats tests only its start.
  const b2Vec2 segment = ToB2(origin + dir * distance) - ToB2(origin);
  if (!(segment.LengthSquared() > 0.0f)) distance = 0.0f;
  return true;
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance, unsigned mask) {
  SyncIfMoved();
  std::vector<RaycastHit2D> out;
  Vector2 dir;
  if (!Castable(origin, direction, distance, dir)) return out;
  for (Collider2D* c : OverlapPointAll(origin, mask)) out.push_back(RaycastHit2D{c, origin, -dir, 0.0f, 0.0f});
  if (distance > 0.0f) {
    RayCollector collector(true, mask);
    world_->RayCast(&collector, ToB2(origin), ToB2(origin + dir * distance));
    for (RaycastHit2D& hit : collector.hits) {
      const bool inside = std::any_of(out.begin(), out.end(), [&](const RaycastHit2D& h) { return h.collider == hit.collider; });
      if (inside) continue;
      hit.distance = hit.fraction * distance;
      out.push_back(hit);
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
    return x.distance != y.distance ? x.distance < y.distance : x.collider->sequence() < y.collider->sequence();
  });
  return out;
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned mask) {
  SyncIfMoved();
  Vector2 dir;
  if (!Castable(origin, direction, distance, dir)) return {};
  Collider2D* inside = nullptr;
  b2AABB at;
  at.lowerBound = at.upperBound = ToB2(origin);
  QueryBox(at, [&](b2Fixture* fixture) {
    Collider2D* c = ColliderOf(fixture);
    if ((!inside || Earlier(c, inside)) && InMask(fixture, mask) && fixture->TestPoint(ToB2(origin))) inside = c;
  });
  if (inside) return RaycastHit2D{inside, origin, -dir, 0.0f, 0.0f};
  if (distance == 0.0f) return {};
  RayCollector collector(false, mask);
  world_->RayCast(&collector, ToB2(origin), ToB2(origin + dir * distance));
  if (collector.hits.empty()) return {};
  RaycastHit2D hit = collector.hits.front();
  hit.distance = hit.fraction * distance;
  return hit;
}

namespace {

// The query circle, or false (told once) where the centre or radius cannot be bounded.
bool QueryCircle(PhysicsWorld& world, Vector2 center, float radius, b2CircleShape& circle, b2Transform& at) {
  if (!PhysicsWorld::Within(center.x) || !PhysicsWorld::Within(center.y) || !PhysicsWorld::Within(radius)) {
    world.ReportOnce(Format("physics: a circle query with a centre or radius that is not finite or beyond {0} units finds nothing",
                            PhysicsWorld::kReach));
    return false;
  }
  circle.m_radius = std::max(radius, 0.0f);
  at.Set(ToB2(center), 0.0f);
  return true;
}

}  // namespace

bool PhysicsWorld::OverlapsCircle(const Collider2D& c, Vector2 center, float radius, unsigned mask) {
  SyncIfMoved();
  b2CircleShape circle;
  b2Transform at;
  if (!QueryCircle(*this, center, radius, circle, at)) return false;
  // Box2D's box query only narrows the candidates of this exact test, so the test alone decides the same.
  return c.registered_ && c.fixture_ && InMask(c.fixture_, mask) &&
         b2TestOverlap(&circle, 0, c.fixture_->GetShape(), 0, at, c.body_->GetTransform());
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 center, float radius, unsigned mask) {
  SyncIfMoved();
  b2CircleShape circle;
  b2Transform at;
  if (!QueryCircle(*this, center, radius, circle, at)) return {};
  b2AABB box;
  circle.ComputeAABB(&box, at, 0);
  found_.clear();
  QueryBox(box, [&](b2Fixture* fixture) {
    if (InMask(fixture, mask) && b2TestOverlap(&circle, 0, fixture->GetShape(), 0, at, fixture->GetBody()->GetTransform())) {
      Found(fixture);
    }
  });
  return FoundInCreationOrder();
}

void PhysicsWorld::Found(b2Fixture* fixture) {
  Collider2D* c = ColliderOf(fixture);
  found_.emplace_back(c->sequence(), c);
}

std::vector<Collider2D*> PhysicsWorld::FoundInCreationOrder() {
  // Sorted by keys read once, and copied out in one allocation: queries run by the thousand each frame.
  std::sort(found_.begin(), found_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<Collider2D*> out(found_.size());
  std::transform(found_.begin(), found_.end(), out.begin(), [](const auto& f) { return f.second; });
  return out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 point, unsigned mask) {
  SyncIfMoved();
  if (!Within(point.x) || !Within(point.y)) {
    ReportOnce(Format("physics: a point query at a point that is not finite or beyond {0} units finds nothing", kReach));
    return {};
  }
  b2AABB box;
  box.lowerBound = ToB2(point);
  box.upperBound = ToB2(point);
  found_.clear();
  QueryBox(box, [&](b2Fixture* fixture) {
    if (InMask(fixture, mask) && fixture->TestPoint(ToB2(point))) Found(fixture);
  });
  return FoundInCreationOrder();
}

// ---- Facade ----

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask) {
  return Engine::Current().physics().Raycast(origin, direction, distance, layerMask);
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, unsigned layerMask) {
  return Engine::Current().physics().RaycastAll(origin, direction, distance, layerMask);
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, unsigned layerMask) {
  return Engine::Current().physics().OverlapCircleAll(center, radius, layerMask);
}
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, unsigned layerMask) {
  const auto all = OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}
bool Physics2D::OverlapsCircle(const Collider2D& collider, Vector2 center, float radius, unsigned layerMask) {
  return Engine::Current().physics().OverlapsCircle(collider, center, radius, layerMask);
}
Collider2D* Physics2D::OverlapPoint(Vector2 point, unsigned layerMask) {
  const auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, unsigned layerMask) {
  return Engine::Current().physics().OverlapPointAll(point, layerMask);
}
void Physics2D::SyncTransforms() { Engine::Current().physics().SyncTransforms(); }

}  // namespace fr
