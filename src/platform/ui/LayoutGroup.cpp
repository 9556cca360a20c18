#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace fr {

FR_REGISTER_COMPONENT(VerticalLayoutGroup);

void VerticalLayoutGroup::Fields(FieldVisitor& v) {
  Field(v, "spacing", spacing);
  Field(v, "paddingLeft", paddingLeft);
  Field(v, "paddingRight", paddingRight);
  Field(v, "paddingTop", paddingTop);
  Field(v, "childForceExpandWidth", childForceExpandWidth);
}

bool VerticalLayoutGroup::changedSinceArrange() const { return !everArranged_ || !(settings() == arranged_); }

void VerticalLayoutGroup::Arrange() {
  arranged_ = settings();
  everArranged_ = true;
  float y = -paddingTop;
  for (Transform* child : transform()->children()) {
    if (!child->gameObject()->activeSelf()) continue;
    auto* r = child->gameObject()->GetComponent<RectTransform>();
    if (!r) continue;
    const float height = r->sizeDelta.y;
    r->anchorMin = Vector2{childForceExpandWidth ? 0.0f : r->anchorMin.x, 1.0f};
    r->anchorMax = Vector2{childForceExpandWidth ? 1.0f : r->anchorMax.x, 1.0f};
    r->pivot = Vector2{r->pivot.x, 1.0f};
    if (childForceExpandWidth) {
      r->sizeDelta = Vector2{-(paddingLeft + paddingRight), height};
      r->anchoredPosition = Vector2{(paddingLeft - paddingRight) * 0.5f, y};
    } else {
      r->anchoredPosition = Vector2{r->anchoredPosition.x, y};
    }
    r->Apply();
    y -= height + spacing;
  }
}

}  // namespace fr
