#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"

namespace fr {

FR_REGISTER_COMPONENT(RectTransform);

void RectTransform::Fields(FieldVisitor& v) {
  Field(v, "anchorMin", anchorMin);
  Field(v, "anchorMax", anchorMax);
  Field(v, "pivot", pivot);
  Field(v, "anchoredPosition", anchoredPosition);
  Field(v, "sizeDelta", sizeDelta);
  size_ = sizeDelta;
}

Rect RectTransform::rect() const { return Rect{-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y}; }

void RectTransform::SetAnchoredPosition(Vector2 p) {
  anchoredPosition = p;
  Apply();
}

void RectTransform::SetSizeDelta(Vector2 s) {
  sizeDelta = s;
  Apply();
}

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
    const Vector2 lo{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    const Vector2 hi{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    size_ = Vector2{hi.x - lo.x + sizeDelta.x, hi.y - lo.y + sizeDelta.y};
    const Vector2 at{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x, lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
    if (current.x != at.x || current.y != at.y) {
      applying_ = true;
      transform()->SetLocalPosition(Vector3{at.x, at.y, current.z});
      applying_ = false;
    }
  } else {
    size_ = sizeDelta;
  }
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
