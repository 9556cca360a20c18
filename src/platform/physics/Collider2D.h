#pragma once
// 2D colliders. Each enabled collider on an active object is a shape in the physics world at its
// object's current world placement (offset and size follow the object's scale).
#include <cstdint>

#include "platform/core/Behaviour.h"

class b2Body;
class b2Fixture;

namespace fr {

class PhysicsWorld;
class Rigidbody2D;

struct Bounds {
  Vector2 center;
  Vector2 size;
  Vector2 min() const { return center - size * 0.5f; }
  Vector2 max() const { return center + size * 0.5f; }
  Vector2 extents() const { return size * 0.5f; }
  bool Contains(Vector2 p) const { return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y; }
};

class Collider2D : public Behaviour, private TransformWatcher {
 public:
  bool isTrigger = false;

  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  // The axis-aligned box around the shape, in world units, where the object is now.
  Bounds bounds() const;
  bool OverlapPoint(Vector2 point) const;
  // The Rigidbody2D on this object or the nearest parent; null when none.
  Rigidbody2D* attachedRigidbody() const;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 protected:
  friend class PhysicsWorld;
  // Builds the shape in body space for the object's current scale; the world keeps the fixture.
  virtual void MakeFixture(b2Body& body, Vector3 scale) = 0;
  void ShapeChanged();
  void TransformChanged() override;

  Vector2 offset_;
  Ref<Rigidbody2D> attached_;
  b2Body* body_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  Vector3 builtScale_;
  Vector3 syncedPosition_;
  float syncedRotation_ = 0.0f;
  std::uint32_t syncedVersion_ = ~0u;  // the transform's world version at the last sync
  bool shapeDirty_ = true;
  bool registered_ = false;
  bool queued_ = false;            // waiting in the world's list of colliders to sync
  PhysicsWorld* world_ = nullptr;  // while registered
  // Per contact event, the world's dispatch epoch in which this collider's objects had no receivers.
  std::uint64_t unheardAt_[3] = {};
};

class BoxCollider2D final : public Collider2D {
  FR_COMPONENT(BoxCollider2D)
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  void Fields(FieldVisitor& v) override;

 protected:
  void MakeFixture(b2Body& body, Vector3 scale) override;

 private:
  Vector2 size_{1.0f, 1.0f};
};

class CircleCollider2D final : public Collider2D {
  FR_COMPONENT(CircleCollider2D)
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  void Fields(FieldVisitor& v) override;

 protected:
  void MakeFixture(b2Body& body, Vector3 scale) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace fr
