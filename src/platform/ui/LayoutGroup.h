#pragma once
// Layout groups place their children's rectangles. A canvas arranges the groups on its active objects
// when it lays out, and lays out again when a group says its settings changed since it last arranged.
#include "platform/core/Behaviour.h"

namespace fr {

class LayoutGroup : public Behaviour {
 public:
  virtual void Arrange() = 0;
  // Whether what arranging reads of the group itself differs from what the last Arrange read.
  virtual bool changedSinceArrange() const = 0;
};

// Stacks the active children that have a RectTransform from the top down: each keeps its height, takes
// the group's width less the padding when childForceExpandWidth, and stands `spacing` below the one
// before.
class VerticalLayoutGroup final : public LayoutGroup {
  FR_COMPONENT(VerticalLayoutGroup)
 public:
  float spacing = 0.0f;
  float paddingLeft = 0.0f;
  float paddingRight = 0.0f;
  float paddingTop = 0.0f;
  bool childForceExpandWidth = true;

  void Arrange() override;
  bool changedSinceArrange() const override;
  void Fields(FieldVisitor& v) override;

 private:
  struct Settings {
    float spacing, paddingLeft, paddingRight, paddingTop;
    bool childForceExpandWidth;
    friend bool operator==(const Settings&, const Settings&) = default;
  };
  Settings settings() const { return {spacing, paddingLeft, paddingRight, paddingTop, childForceExpandWidth}; }
  Settings arranged_{};
  bool everArranged_ = false;
};

}  // namespace fr
