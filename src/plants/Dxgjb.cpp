#include "plants/Dxgjb.h"

#include "plants/Plantsx.h"
#include "platform/content/Resources.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Animator.h"

namespace fr {

FR_REGISTER_COMPONENT(Dxgjb);

namespace {
const int kSuo = Animator::ParameterId("Suo");
constexpr float kWholeRow = 1e4f;  // the ray has no limit of its own
}  // namespace

void Dxgjb::Fields(FieldVisitor& v) {
  Field(v, "zombieLayer", zombieLayer);
  Field(v, "animator", animator);
  Field(v, "rayOrigin", rayOrigin);
}

std::string Dxgjb::CheckContent(const ProjectSettings& project) const { return LayerMask::CheckDeclared(project, {zombieLayer}); }

void Dxgjb::Awake() { zombieMask_ = LayerMask::GetMask(zombieLayer); }

void Dxgjb::Start() {
  if (!rayOrigin) rayOrigin.Reset(transform());
  plantsxScript.Reset(GetComponentInParent<Plantsx>());
  triggerCollider.Reset(GetComponent<Collider2D>());
}

void Dxgjb::OnTriggerStay2D(Collider2D* other) {
  if (!other->CompareTag("Zombie")) return;
  isZombieInRange = true;
  if (animator) animator->SetBool(kSuo, true);
}

void Dxgjb::OnTriggerExit2D(Collider2D* other) {
  if (!other->CompareTag("Zombie") || !isZombieInRange) return;
  isZombieInRange = false;
  if (animator) animator->SetBool(kSuo, false);
}

void Dxgjb::CheckForNearbyZombies() {
  if (!plantsxScript) return;
  float& addSpeed = plantsxScript->addSpeed;
  lastAddedAttackSpeed = ShareStillInside(addSpeed);
  const Vector2 origin = rayOrigin ? Vector2(rayOrigin->position()) : Vector2(transform()->position());
  const RaycastHit2D hit = Physics2D::Raycast(origin, Vector2{1.0f, 0.0f}, kWholeRow, zombieMask_);
  if (hit) {
    const float bonus = 0.05f * Vector2::Distance(origin, Vector2(hit.collider->transform()->position()));
    addSpeed += bonus - lastAddedAttackSpeed;
    lastAddedAttackSpeed = bonus;
  } else {
    addSpeed -= lastAddedAttackSpeed;
    lastAddedAttackSpeed = 0.0f;
  }
  left_ = Left{addSpeed, lastAddedAttackSpeed};
}

// The speed bonds set addSpeed as a whole and, when they go, give back the value it held before their
// first write. A set drops the share (taking it out again would push the speed below what the bonds
// give, even below zero); a give-back brings back the share that value held.
float Dxgjb::ShareStillInside(float addSpeed) {
  if (addSpeed == left_.addSpeed) return left_.share;
  if (beforeRewrite_ && addSpeed == beforeRewrite_->addSpeed) {
    const float share = beforeRewrite_->share;
    beforeRewrite_.reset();
    return share;
  }
  if (!beforeRewrite_) beforeRewrite_ = left_;
  return 0.0f;
}

}  // namespace fr
