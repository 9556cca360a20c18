/*
 * Stacks children downwards by rewriting their rectangle settings, with a running y that starts
 * below the top padding. Arrange remembers the settings it used, so changedSinceArrange can tell
 * when they differ.
 */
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
    RectTransform::Settings s = r->settings();
    // Both vertical anchors are put at the parent's top below, so sizeDelta.y is the whole height.
    const float height = s.sizeDelta.y;
    s.anchorMin = Vector2{childForceExpandWidth ? 0.0f : s.anchorMin.x, 1.0f};
    s.anchorMax = Vector2{childForceExpandWidth ? 1.0f : s.anchorMax.x, 1.0f};
    s.pivot = Vector2{s.pivot.x, 1.0f};
    if (childForceExpandWidth) {
      // With paddings 10 and 20 in a group 200 wide, the width is 200 - 30 = 170 and, at pivot x
      // 0.5, the centre shifts by -5, leaving 10 and 20 at the sides.
      s.sizeDelta = Vector2{-(paddingLeft + paddingRight), height};
      s.anchoredPosition = Vector2{(paddingLeft - paddingRight) * 0.5f, y};
    } else {
      s.anchoredPosition = Vector2{s.anchoredPosition.x, y};
    }
    r->Place(s);
    y -= height + spacing;
  }
}

}  // namespace fr
