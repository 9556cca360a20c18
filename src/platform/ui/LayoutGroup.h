#pragma once
// Stacks the active children that have a RectTransform from the top down: each keeps its height, takes
// the group's width less the padding when childForceExpandWidth, and stands `spacing` below the one
// before.
#include "platform/core/Behaviour.h"

namespace fr {

class VerticalLayoutGroup final : public Behaviour {
  FR_COMPONENT(VerticalLayoutGroup)
 public:
  float spacing = 0.0f;
  float paddingLeft = 0.0f;
  float paddingRight = 0.0f;
  float paddingTop = 0.0f;
  bool childForceExpandWidth = true;

  // What arranging reads of the group itself.
  struct Settings {
    float spacing, paddingLeft, paddingRight, paddingTop;
    bool childForceExpandWidth;
    friend bool operator==(const Settings&, const Settings&) = default;
  };
  Settings settings() const { return {spacing, paddingLeft, paddingRight, paddingTop, childForceExpandWidth}; }

  void Arrange();
  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
