/*
 * Keeps a component's stored motion settings and a Box2D body in step. Enabling hands the
 * component to the physics world and disabling takes it back, and the setters work with or without
 * a body. They store the value first and then pass it on if a body exists, while the velocity
 * getters prefer the body's live value. Position and rotation go through the transform instead.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/core/TypeRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Physics2D.h"

namespace fr {

FR_REGISTER_COMPONENT(Rigidbody2D);

void Rigidbody2D::Fields(FieldVisitor& v) {
  Field(v, "bodyType", bodyType_);
  Field(v, "gravityScale", gravityScale_);
  Field(v, "simulated", simulated_);
  Field(v, "mass", mass);
  Field(v, "drag", drag);
  Field(v, "freezeRotation", freezeRotation);
  Field(v, "velocity", velocity_);
  Field(v, "angularVelocity", angularVelocity_);
}

void Rigidbody2D::OnEnable() { Engine::Current().physics().Add(this); }

void Rigidbody2D::OnDisable() { Engine::Current().physics().Remove(this); }

void Rigidbody2D::Apply() {
  if (!body_) return;
  // Type and fixed rotation go in before mass and velocities, because Box2D recomputes the mass
  // when either changes and may zero velocities too.
  body_->SetType(bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                 : bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                           : b2_staticBody);
  body_->SetGravityScale(gravityScale_);
  body_->SetLinearDamping(drag);
  body_->SetFixedRotation(freezeRotation);
  // Box2D replaces a mass of zero or less with 1, so the floor keeps a tiny mass tiny.
  b2MassData data{std::max(mass, 1e-4f), b2Vec2(0, 0), 0.0f};
  body_->SetMassData(&data);
  body_->SetLinearVelocity(b2Vec2(velocity_.x, velocity_.y));
  body_->SetAngularVelocity(angularVelocity_ * Mathf::Deg2Rad);
  body_->SetAwake(true);
}

void Rigidbody2D::TransformChanged() { world_->Dirty(this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  Apply();
  if (body_) world_->RefreshAttachments(this);  // the colliders it carries may change how they pair
}

Vector2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  velocity_ = v;
  if (body_) {
    body_->SetLinearVelocity(b2Vec2(v.x, v.y));
    body_->SetAwake(true);
  }
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) {
    body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
    body_->SetAwake(true);
  }
}

float Rigidbody2D::rotation() const { return transform()->rotation(); }

void Rigidbody2D::SetRotation(float degrees) { transform()->SetRotation(degrees); }

Vector2 Rigidbody2D::position() const { return transform()->position(); }

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;  // the next step leaves the body out
  if (body_) world_->RefreshAttachments(this);
}

// Adds to the live velocity when there is a body: an impulse of 6 on mass 2 adds 3 units per
// second. The mass floor matches Apply and prevents division by zero.
void Rigidbody2D::AddImpulse(Vector2 impulse) { SetVelocity(velocity() + impulse / std::max(mass, 1e-4f)); }

}  // namespace fr
