/*
 * Resolves anchors, pivot and offsets into a size and a local position. The setters go through
 * Place, which records the settings and then runs Apply down the tree. Apply reads the parent's
 * size_, so a parent has to be resolved before its children.
 */
#include "platform/ui/RectTransform.h"

#include <cstring>

#include "platform/core/GameObject.h"

namespace fr {

FR_REGISTER_COMPONENT(RectTransform);

void RectTransform::Fields(FieldVisitor& v) {
  // The visitor sees the fields themselves (copying keeps their addresses); loading and copying write
  // through it, reading leaves them as they were.
  const Settings before = settings_;
  Field(v, "anchorMin", settings_.anchorMin);
  Field(v, "anchorMax", settings_.anchorMax);
  Field(v, "pivot", settings_.pivot);
  Field(v, "anchoredPosition", settings_.anchoredPosition);
  Field(v, "sizeDelta", settings_.sizeDelta);
  if (std::memcmp(&before, &settings_, sizeof before) != 0) changedAt_ = ++changes_;
  // Holds until the next Apply works out the size from the parent.
  size_ = settings_.sizeDelta;
}

void RectTransform::Record(const Settings& s) {
  if (std::memcmp(&s, &settings_, sizeof s) == 0) return;
  settings_ = s;
  changedAt_ = ++changes_;
}

void RectTransform::MovedBy(Vector2 delta) {
  // Apply's own write of the position must not be added to anchoredPosition, from which it was
  // derived.
  if (applying_) return;
  Settings s = settings_;
  s.anchoredPosition += delta;
  Record(s);
}

Rect RectTransform::rect() const {
  const Vector2 pivot = settings_.pivot;
  return Rect{-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y};
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Settings s = settings_;
  s.anchorMin = min;
  s.anchorMax = max;
  Place(s);
}

void RectTransform::SetPivot(Vector2 p) {
  Settings s = settings_;
  s.pivot = p;
  Place(s);
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  Settings s = settings_;
  s.anchoredPosition = p;
  Place(s);
}

void RectTransform::SetSizeDelta(Vector2 size) {
  Settings s = settings_;
  s.sizeDelta = size;
  Place(s);
}

void RectTransform::Place(const Settings& s) {
  Record(s);
  Apply();
}

// Apply would replace size_ with one worked out from the root's settings, so only the children are
// laid out; the settings and the change count stay untouched.
void RectTransform::SetRootSize(Vector2 size) {
  size_ = size;
  for (Transform* child : transform()->children()) {
    if (auto* r = child->gameObject()->GetComponent<RectTransform>()) r->Apply();
  }
}

void RectTransform::Apply() {
  Transform* parent = transform()->parent();
  const RectTransform* parentRect = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
  if (parentRect) {
    const Vector3 current = transform()->localPosition();
    const Rect p = parentRect->rect();
    // Binds by position, so the names must follow the order of the members in Settings.
    const auto& [anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta] = settings_;
    const Vector2 lo{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    const Vector2 hi{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    // A parent 200 wide with pivot 0.5 starts at x -100. Anchors 0 and 1 then span -100 to 100,
    // and sizeDelta.x -20 gives a width of 180; at pivot 0.5 the position is -100 + 200 * 0.5 = 0,
    // plus the offset.
    size_ = Vector2{hi.x - lo.x + sizeDelta.x, hi.y - lo.y + sizeDelta.y};
    const Vector2 at{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x, lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
    if (current.x != at.x || current.y != at.y) {
      applying_ = true;
      transform()->SetLocalPosition(Vector3{at.x, at.y, current.z});
      applying_ = false;
    }
  } else {
    // With no parent rectangle the anchors have nothing to refer to, and the object's position is
    // left alone.
    size_ = settings_.sizeDelta;
  }
  // The descent passes only through children with a RectTransform; what lies below another child
  // is not reached.
  for (Transform* child : transform()->children()) {
    if (auto* r = child->gameObject()->GetComponent<RectTransform>()) r->Apply();
  }
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  const Rect r = rect();
  out[0] = transform()->TransformPoint({r.x, r.y});
  out[1] = transform()->TransformPoint({r.x, r.y + r.height});
  out[2] = transform()->TransformPoint({r.x + r.width, r.y + r.height});
  out[3] = transform()->TransformPoint({r.x + r.width, r.y});
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const { return rect().Contains(transform()->InverseTransformPoint(world)); }

}  // namespace fr
