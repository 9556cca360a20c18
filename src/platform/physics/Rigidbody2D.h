#pragma once
// A body that the physics step moves: its velocity (and gravity, for dynamic bodies) integrates on every
// fixed step and the result is written to its object's transform; a transform moved by code carries the
// body along. Colliders on the object or its children count it as their attached rigid body, which is
// what lets their trigger contacts be reported.
#include "platform/core/Behaviour.h"

class b2Body;

namespace fr {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class PhysicsWorld;

class Rigidbody2D final : public Behaviour, private TransformWatcher {
  FR_COMPONENT(Rigidbody2D)
 public:
  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  float rotation() const;  // degrees
  void SetRotation(float degrees);
  Vector2 position() const;
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);
  // An instant change of velocity by impulse / mass (the mass is 1 unless set).
  void AddImpulse(Vector2 impulse);
  float mass = 1.0f;
  float drag = 0.0f;
  bool freezeRotation = false;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void Apply();
  void TransformChanged() override;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1.0f;
  bool simulated_ = true;
  Vector2 velocity_;
  float angularVelocity_ = 0.0f;
  b2Body* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;  // while it has a body
  bool queued_ = false;            // waiting in the world's list of bodies to sync
  Vector3 syncedPosition_;
  float syncedRotation_ = 0.0f;
};

}  // namespace fr
FR_ENUM_NAMES(fr::RigidbodyType2D, "Dynamic", "Kinematic", "Static");
