/*
 * Runs the magnet through a cycle of searching, pulling, holding and wearing down. Update searches
 * while startJc is set; a find stops the search, and the methods bound by name then move the cycle
 * on. startJc tells whether to search, and hasBeenCalled blocks a new pull until it is cleared.
 * The pull lasts several frames, in which the piece can vanish, so the steps test their references
 * again and ReturnToSearching restores the searching state.
 */
#include "plants/Clg.h"

#include <limits>

#include "plants/Plantsx.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "waves/ZombieArmor.h"
#include "waves/ZombieHealth.h"
#include "waves/ZombieRoster.h"

namespace fr {

FR_REGISTER_COMPONENT(Clg);

namespace {
const int kXi = Animator::ParameterId("Xi");
}  // namespace

void Clg::Fields(FieldVisitor& v) {
  Field(v, "detectionRadius", detectionRadius);
  Field(v, "吸附位置", holdPoint);
  Field(v, "rayOrigin", rayOrigin);
  Field(v, "tieTag", tieTag);
  Field(v, "smoothTime", smoothTime);
  Field(v, "animator", animator);
  Field(v, "startJc", startJc);
  Field(v, "hasBeenCalled", hasBeenCalled);
}

void Clg::Methods(MethodBinder& m) {
  m.Method("Zaixi", &Clg::Zaixi);
  m.Method("Xishou", &Clg::Xishou);
  m.Method("Huifu", &Clg::Huifu);
}

std::string Clg::CheckContent(const ProjectSettings& project) const { return LayerMask::CheckDeclared(project, {"Zombie"}); }

void Clg::Awake() { zombieMask_ = LayerMask::GetMask("Zombie"); }

void Clg::Start() {
  if (!plantsxScript) plantsxScript.Reset(GetComponent<Plantsx>());
}

void Clg::Update() {
  if (startJc) CheckForZombies();
}

void Clg::CheckForZombies() {
  // Each search chooses afresh: a piece chosen by an earlier one may since have left the range.
  nearestZombieWithTie.Reset();
  nearestTieTransform.Reset();
  const Vector2 centre = rayOrigin ? Vector2(rayOrigin->position()) : Vector2(transform()->position());
  // One running minimum is shared by all colliders found, so the result is the nearest piece
  // overall and not the nearest of the last zombie.
  float shortestDistance = std::numeric_limits<float>::infinity();
  for (Collider2D* c : ZombieRoster::Current().InCircle(centre, detectionRadius, zombieMask_)) {
    SearchForTie(c->transform(), shortestDistance, nearestZombieWithTie, nearestTieTransform);
  }
  // After a piece is worn out the search already runs again, but hasBeenCalled holds back the next
  // pull until Huifu clears it.
  if (!hasBeenCalled && nearestZombieWithTie && nearestTieTransform && holdPoint) Xi();
}

// Walks the whole tree below `parent`, depth first. `nearestZombie` receives the direct parent of
// the piece, which may be a limb deep inside the zombie; that is why Zaixi climbs the ancestors to
// find the health.
void Clg::SearchForTie(Transform* parent, float& shortestDistance, Ref<GameObject>& nearestZombie, Ref<Transform>& nearestTie) {
  // Pieces are ranked by distance to the hold point, while the circle that finds the zombies is
  // centred on the ray origin.
  const Vector3 hold = holdPoint ? holdPoint->position() : transform()->position();
  for (Transform* child : parent->children()) {
    if (child->gameObject()->tag == tieTag) {
      const float distance = Vector3::Distance(child->position(), hold);
      Log::Info("Found 'Tie' object '{0}' at distance {1}.", child->name(), distance);
      if (distance < shortestDistance) {
        shortestDistance = distance;
        nearestTie.Reset(child);
        nearestZombie.Reset(parent->gameObject());
      }
    }
    SearchForTie(child, shortestDistance, nearestZombie, nearestTie);
  }
}

// Stopping the search here keeps the chosen piece fixed until Zaixi pulls it; another search would
// reset both references.
void Clg::Xi() {
  startJc = false;
  if (animator) animator->SetBool(kXi, true);
  hasBeenCalled = true;
}

void Clg::Zaixi() {
  if (!nearestZombieWithTie || !nearestTieTransform || !holdPoint) {
    // Pulling without a piece would leave the magnet waiting for a pull that never ends.
    if (hasBeenCalled && !startJc && !zombieArmor && !pull_.IsRunning()) ReturnToSearching();
    return;
  }
  // The health gives up its reference as the pull begins, not when the piece arrives.
  if (ZombieHealth* health = FindZombieHealthInAncestors(nearestZombieWithTie->transform())) health->headArmor.Reset();
  pull_ = StartCoroutine(SmoothMoveToTarget(nearestTieTransform, holdPoint));
}

ZombieHealth* Clg::FindZombieHealthInAncestors(Transform* startTransform) {
  for (Transform* t = startTransform; t; t = t->parent()) {
    if (auto* health = t->gameObject()->GetComponent<ZombieHealth>()) return health;
  }
  return nullptr;
}

Routine Clg::SmoothMoveToTarget(Ref<Transform> tie, Ref<Transform> targetPosition) {
  // Detached first, so the piece no longer moves with the zombie; inFlight_ then remembers it for
  // OnDestroy.
  tie->SetParent(nullptr);
  inFlight_ = tie;
  const Vector3 start = tie->position();
  const Vector3 end = targetPosition->position();
  float elapsed = 0.0f;
  // Time is added after the move, so the first frame shows the piece at its start. A smoothTime of
  // 0 skips the loop and puts the piece in place directly.
  while (elapsed < smoothTime) {
    if (!tie) {
      ReturnToSearching();
      co_return;
    }
    tie->SetPosition(Vector3::Lerp(start, end, Mathf::Clamp01(elapsed / smoothTime)));
    elapsed += Time::deltaTime();
    co_await NextFrame{};
  }
  if (!tie) {
    ReturnToSearching();
    co_return;
  }
  // From here the piece becomes a child of the magnet, so OnDestroy no longer has to remove it
  // separately.
  inFlight_.Reset();
  tie->SetPosition(end);
  tie->SetParent(transform());
  // `end` dates from the start of the pull, so the hold point's present local position replaces
  // it. The two agree in space when the hold point is a direct child of the magnet.
  if (targetPosition) tie->SetLocalPosition(targetPosition->localPosition());
  tie->SetLocalScale(Vector3::one());
  auto* holdSprite = targetPosition ? targetPosition->GetComponent<SpriteRenderer>() : nullptr;
  auto* tieSprite = tie->GetComponent<SpriteRenderer>();
  // The piece takes the hold point's layer and order so that it is drawn where that sprite would
  // be.
  if (holdSprite && tieSprite) {
    tieSprite->SetSortingLayerIndex(holdSprite->sortingLayerIndex());
    tieSprite->SetSortingOrder(holdSprite->sortingOrder());
  }
  // A tagged piece without this component leaves the reference empty, and the next Xishou goes
  // back to searching.
  zombieArmor.Reset(tie->GetComponent<ZombieArmor>());
}

void Clg::Xishou() {
  if (!zombieArmor) {
    // A held piece that is gone (or was never armour) has nothing to wear down.
    if (hasBeenCalled && !startJc && !pull_.IsRunning()) ReturnToSearching();
    return;
  }
  const int attack = plantsxScript ? plantsxScript->attackPower : 0;
  // With an attack of 25 each step takes 100: a durability of 250 falls to 150, then 50, then -50,
  // and the third step destroys the piece.
  zombieArmor->durability -= 4 * attack;
  if (zombieArmor->durability <= 0) {
    if (animator) animator->SetBool(kXi, false);
    Destroy(zombieArmor->gameObject());
    zombieArmor.Reset();
    // hasBeenCalled stays set on purpose of the cycle: Huifu ends it, not this step.
    startJc = true;
  }
}

// A magnet gone mid-pull takes the piece with it rather than leave it hanging in the air.
void Clg::OnDestroy() {
  if (inFlight_) Destroy(inFlight_->gameObject());
}

void Clg::Huifu() { hasBeenCalled = false; }

// Unlike the regular end in Xishou, this also clears hasBeenCalled, so the next find can start a
// pull without waiting for Huifu.
void Clg::ReturnToSearching() {
  if (animator) animator->SetBool(kXi, false);
  nearestZombieWithTie.Reset();
  nearestTieTransform.Reset();
  zombieArmor.Reset();
  hasBeenCalled = false;
  startJc = true;
}

}  // namespace fr
