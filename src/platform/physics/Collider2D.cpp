/*
 * Ties each collider component to a Box2D fixture that follows its object. Changes to the shape or
 * the transform only mark the collider and queue it with the physics world; the fixture is built
 * through MakeFixture from the offset, the size and the object's scale. Questions about the shape
 * bring the world up to date first and then ask Box2D, while a collider that is not registered
 * answers without a fixture.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Physics2D.h"

namespace fr {

FR_REGISTER_COMPONENT(BoxCollider2D);
FR_REGISTER_COMPONENT(CircleCollider2D);

// A visitor may write the fields directly, past the setters, so a visit marks the shape as
// changed.
void Collider2D::Fields(FieldVisitor& v) {
  Field(v, "offset", offset_);
  Field(v, "isTrigger", isTrigger);
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  shapeDirty_ = true;
  // world_ is set only while registered; before that, the flag alone records the change.
  if (registered_) world_->Dirty(this);
}

// Uses world_ without a check, so it must be called only while the collider is registered. A move
// alone leaves shapeDirty_ as it is.
void Collider2D::TransformChanged() { world_->Dirty(this); }

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::OnEnable() { Engine::Current().physics().Add(this); }

void Collider2D::OnDisable() { Engine::Current().physics().Remove(this); }

// Returns the cached body, which a change of parent refreshes while the collider is registered.
Rigidbody2D* Collider2D::attachedRigidbody() const { return attached_.get(); }

void Collider2D::OnTransformParentChanged() {
  if (registered_) attached_.Reset(GetComponentInParent<Rigidbody2D>());
}

Bounds Collider2D::bounds() const {
  // Without a fixture the answer is an empty box at the object's position, with the offset left
  // out.
  if (!registered_) return Bounds{Vector2(transform()->position()), {}};
  Engine::Current().physics().SyncIfMoved();
  b2AABB box;
  // Child 0 is the whole shape: circles and polygons have just one child.
  fixture_->GetShape()->ComputeAABB(&box, body_->GetTransform(), 0);
  const b2Vec2 c = box.GetCenter();
  const b2Vec2 e = box.GetExtents();
  // Box2D's extents are half sizes, hence the doubling.
  return Bounds{{c.x, c.y}, {2 * e.x, 2 * e.y}};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (!registered_) return false;
  Engine::Current().physics().SyncIfMoved();
  return fixture_->TestPoint(b2Vec2(point.x, point.y));
}

namespace {

bool Within(Vector2 v) { return PhysicsWorld::Within(v.x) && PhysicsWorld::Within(v.y); }

// CreateFixture copies the shape, so callers may pass a local one. The owner is kept as a raw
// pointer, so the fixture must not outlive its collider.
b2Fixture* Attach(b2Body& body, const b2Shape& shape, Collider2D* owner) {
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = true;  // contacts are ours to find; Box2D never pushes shapes apart
  def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
  def.filter.categoryBits = static_cast<uint16>(owner->gameObject()->layer());  // what PhysicsWorld reads
  return body.CreateFixture(&def);
}

}  // namespace

void BoxCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  Field(v, "size", size_);
}

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::MakeFixture(b2Body& body, Vector3 scale) {
  // A size of 2 under a scale of 3 gives a half size of 3. A negative scale makes it negative,
  // which fabs undoes below; the centre keeps its sign, so the offset is mirrored.
  Vector2 half{size_.x * scale.x * 0.5f, size_.y * scale.y * 0.5f};
  Vector2 centre{offset_.x * scale.x, offset_.y * scale.y};
  if (!Within(half) || !Within(centre)) {
    Engine::Current().physics().ReportOnce(
        Format("physics: the BoxCollider2D of \"{0}\" has a size or offset, after scale, that is not finite or beyond {1} "
               "units; it stands as the smallest box",
               gameObject()->name, PhysicsWorld::kReach));
    half = centre = Vector2{};
  }
  // Box2D refuses degenerate boxes; the smallest one stands in for a zero size.
  const float hx = std::max(std::fabs(half.x), 1e-4f);
  const float hy = std::max(std::fabs(half.y), 1e-4f);
  b2PolygonShape box;
  // The angle is 0 because the shape is in body space; rotation comes from the body.
  box.SetAsBox(hx, hy, b2Vec2(centre.x, centre.y), 0.0f);
  box.m_radius = 0.0f;  // no collision skin: overlaps, points and bounds are the exact box
  fixture_ = Attach(body, box, this);
}

void CircleCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  Field(v, "radius", radius_);
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::MakeFixture(b2Body& body, Vector3 scale) {
  // A circle cannot become an ellipse, so the larger of the x and y scales wins: radius 0.5 under
  // a scale of (2, -3) gives 1.5.
  float radius = std::fabs(radius_) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  Vector2 centre{offset_.x * scale.x, offset_.y * scale.y};
  if (!PhysicsWorld::Within(radius) || !Within(centre)) {
    Engine::Current().physics().ReportOnce(
        Format("physics: the CircleCollider2D of \"{0}\" has a radius or offset, after scale, that is not finite or beyond "
               "{1} units; it stands as the smallest circle",
               gameObject()->name, PhysicsWorld::kReach));
    // The offset is dropped along with the radius, even if only one was out of range, so no bad
    // value reaches Box2D.
    radius = 0.0f;
    centre = Vector2{};
  }
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 1e-4f);  // the smallest one stands in for a zero radius
  circle.m_p = b2Vec2(centre.x, centre.y);
  fixture_ = Attach(body, circle, this);
}

}  // namespace fr
