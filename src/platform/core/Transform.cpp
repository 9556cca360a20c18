/*
 * Setters store local values and mark the transform and its subtree dirty; world getters call
 * Refresh, which brings the parents up to date and then combines their cached values with the
 * local ones. The code keeps one rule throughout: below a dirty transform everything is dirty, so
 * marking can stop early. Reparenting runs Detach and then Attach, which keep parent_ in step with
 * the parent's children_, or with the scene's root list when there is no parent.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace fr {

FR_DEFINE_COMPONENT_TYPE(Transform)

void Transform::Fields(FieldVisitor& v) {
  Field(v, "position", localPosition_);
  Field(v, "rotation", localRotation_);
  Field(v, "scale", localScale_);
  // The visitor may have written the three values directly, so the cached world values can no
  // longer be relied on.
  Invalidate();
}

void Transform::Invalidate() {
  if (dirty_) return;  // a dirty transform's whole subtree is already dirty, and its watchers told
  dirty_ = true;
  ++worldVersion_;
  TellWatchers();
  for (Transform* child : children_) child->Invalidate();
}

void Transform::TellWatchers() {
  for (TransformWatcher* watcher : watchers_) watcher->TransformChanged();
}

// Drops each entry of this watcher, so one added twice goes in a single call; an unknown one
// changes nothing.
void Transform::RemoveWatcher(TransformWatcher* watcher) { std::erase(watchers_, watcher); }

void Transform::Refresh() const {
  if (!dirty_) return;
  const float rad = localRotation_ * Mathf::Deg2Rad;
  const float cs = std::cos(rad);
  const float sn = std::sin(rad);
  // (a, b) and (c, d) are the turned and scaled x and y axes. At 90 degrees with scale (2, 3) they
  // are about (0, 2) and (-3, 0), so local (1, 0) lands 2 above the position.
  Affine local{cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y, cs * localScale_.y, localPosition_.x, localPosition_.y};
  if (parent_) {
    // Cleaning the parent first also keeps the rule Invalidate relies on: a clean transform never
    // sits under a dirty one.
    parent_->Refresh();
    const Affine& p = parent_->world_;
    // Parent times local: a point goes through the local matrix first, then through the parent's.
    world_ = Affine{p.a * local.a + p.c * local.b, p.b * local.a + p.d * local.b,          p.a * local.c + p.c * local.d,
                    p.b * local.c + p.d * local.d, p.a * local.tx + p.c * local.ty + p.tx, p.b * local.tx + p.d * local.ty + p.ty};
    // Angles add without wrapping, so 350 under 20 reads 370. Scale multiplies axis by axis, apart
    // from the matrix: a turned child of an unevenly scaled parent gets a skew in world_ that
    // these two values cannot express.
    worldRotation_ = parent_->worldRotation_ + localRotation_;
    worldScale_ =
        Vector3{parent_->worldScale_.x * localScale_.x, parent_->worldScale_.y * localScale_.y, parent_->worldScale_.z * localScale_.z};
    worldZ_ = parent_->worldZ_ + localPosition_.z;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    worldZ_ = localPosition_.z;
  }
  dirty_ = false;
}

void Transform::SetLocalPosition(Vector3 p) {
  // The offset needs the old position, so this comes before localPosition_ is overwritten.
  if (rect_) rect_->MovedBy(Vector2{p.x - localPosition_.x, p.y - localPosition_.y});
  localPosition_ = p;
  Invalidate();
}

void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  Invalidate();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  Invalidate();
}

Vector3 Transform::position() const {
  Refresh();
  return {world_.tx, world_.ty, worldZ_};
}

float Transform::rotation() const {
  Refresh();
  return worldRotation_;
}

Vector3 Transform::lossyScale() const {
  Refresh();
  return worldScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Refresh();
  return {world_.a * local.x + world_.c * local.y + world_.tx, world_.b * local.x + world_.d * local.y + world_.ty, worldZ_ + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Refresh();
  // Solves the matrix for the local point: with scale 2 and position (10, 0), world (14, 6) has
  // offset (4, 6) and determinant 4, giving (2, 3). Depth is a plain offset, untouched by scale.
  const float det = world_.a * world_.d - world_.b * world_.c;
  const float dx = world.x - world_.tx;
  const float dy = world.y - world_.ty;
  if (det == 0.0f) return {dx, dy, world.z - worldZ_};  // a zero scale collapses the frame; keep offsets
  return {(world_.d * dx - world_.c * dy) / det, (-world_.b * dx + world_.a * dy) / det, world.z - worldZ_};
}

void Transform::SetPosition(Vector3 p) {
  if (!parent_) {
    SetLocalPosition(p);
    return;
  }
  const Vector3 local = parent_->InverseTransformPoint(p);
  // Goes through the local setter so that rect_ hears of the move too.
  SetLocalPosition(local);
}

// 90 degrees under a parent turned by 30 is stored as 60.
void Transform::SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }

Vector2 Transform::right() const {
  const float rad = rotation() * Mathf::Deg2Rad;
  return {std::cos(rad), std::sin(rad)};
}

Vector2 Transform::up() const {
  const float rad = rotation() * Mathf::Deg2Rad;
  return {-std::sin(rad), std::cos(rad)};
}

void Transform::Translate(Vector3 delta, bool relativeToSelf) {
  if (relativeToSelf) {
    const Vector2 r = right();
    const Vector2 u = up();
    // The axes have length 1, so the object's scale does not stretch the move: turned by 90
    // degrees, a delta of (1, 0) becomes (0, 1) in the world.
    delta = Vector3{r.x * delta.x + u.x * delta.y, r.y * delta.x + u.y * delta.y, delta.z};
  }
  SetPosition(position() + delta);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == other) return true;
  }
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  // A root has no parent list to look in; its order is kept by the scene, and without a scene the
  // answer is 0.
  if (!parent_) return gameObject()->scene() ? gameObject()->scene()->RootIndex(gameObject()) : 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    if (gameObject()->scene()) gameObject()->scene()->SetRootIndex(gameObject(), index);
    return;
  }
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // The index counts the siblings left after the removal: moving A to 2 in A, B, C leaves two, so
  // it goes to the end and gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  gameObject()->NoteSubtreeChange();
}

// childCount still includes this transform, so it is one too many after the removal; the clamp
// brings it back to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 1 << 30); }

// An empty path returns this transform. Empty parts are skipped, so "/A//B" reads as "A/B". Among
// siblings of one name the first is taken, and the others are not tried if the rest of the path
// fails below it.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      current = current->parent_;
      if (!current) return nullptr;
      continue;
    }
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      if (child->gameObject()->name == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

// Only unlinks: the world values are not marked dirty here but in Attach, once the new place is
// known.
void Transform::Detach() {
  if (parent_) {
    parent_->gameObject()->NoteSubtreeChange();
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  } else if (gameObject()->scene()) {
    gameObject()->scene()->RemoveRoot(gameObject());
  }
  parent_ = nullptr;
}

// A negative index appends and one past the end is cut to the end; for a root the index is not
// used. Cycles are not checked here, SetParent does that.
void Transform::Attach(Transform* parent, int index) {
  parent_ = parent;
  if (parent) {
    auto& siblings = parent->children_;
    index = index < 0 ? static_cast<int>(siblings.size()) : std::min(index, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
  } else if (gameObject()->scene()) {
    gameObject()->scene()->AddRoot(gameObject());
  }
  gameObject()->NoteSubtreeChange();
  Invalidate();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf is true for the object itself, so this refuses self-parenting as well. A cycle would
  // leave walks up the parents, such as root(), without an end.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("cannot parent '{0}' under its own descendant '{1}'", gameObject()->name, parent->gameObject()->name);
    return;
  }
  if (parent && parent->gameObject()->scene() != gameObject()->scene()) {
    Log::Error("cannot parent '{0}' under '{1}': they do not belong to the same scene", gameObject()->name, parent->gameObject()->name);
    return;
  }
  // Read while the old parent is still linked; after Attach the same getters would answer for the
  // new one.
  const Vector3 worldPosition = position();
  const float worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  Detach();
  Attach(parent, -1);
  if (worldPositionStays) {
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    // World scale 6 under a parent of 2 is stored as 3. Under a parent scale of 0 no local value
    // could restore it, so the world value is kept instead of dividing by zero.
    auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
    localScale_ = Vector3{divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y), divide(worldScale.z, parentScale.z)};
    localRotation_ = parent ? worldRotation - parent->rotation() : worldRotation;
    localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    Invalidate();
  }
  if (Scene* scene = gameObject()->scene()) scene->OnHierarchyChanged(gameObject());
}

}  // namespace fr
