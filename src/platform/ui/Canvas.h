#pragma once
// A canvas lays out and draws the user interface below it. A screen overlay canvas covers the 1920x1080
// design screen in pixels (origin at the bottom left, y up) and is drawn over the world, by sorting
// order; a world-space canvas lives in the world like a sprite, sorted by its layer and order. Within a
// canvas, later objects in the hierarchy are drawn over earlier ones.
//
// The event system asks every canvas for a layout and a raycast each frame, so a canvas keeps what it
// found below it (graphics, rectangles, layout groups) and looks again only when its subtree changed
// (GameObject::subtreeChanges). It lays out again only then, when a rectangle below changed after its
// last layout (RectTransform::changedAt; a frame in which no rectangle anywhere changed costs one
// comparison), or when a group's settings differ from those it last arranged with.
#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace fr {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas final : public Renderer {
  FR_COMPONENT(Canvas)
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

  // Lays every rectangle below it out (overlays cover the design screen): when forced, or when anything
  // that layout reads changed since the last time.
  void Layout(bool force = false);
  // Whether Layout would lay out now, unforced.
  bool layoutDue() const;
  // Whether a canvas stands below or above this one: the two lay out each other's rectangles.
  bool nests() const;
  // The graphics it draws, back to front.
  const std::vector<Graphic*>& Graphics() const;
  // The topmost raycast target whose rectangle holds a point of the canvas's space; null when none.
  Graphic* Raycast(Vector2 point, const Transform* ignoring = nullptr) const;

  void Fields(FieldVisitor& v) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Emit(std::vector<DrawItem>& out) const override;

 private:
  // Collects the subtree again when it changed since the last collection.
  void Refresh() const;
  void CollectFrom(const GameObject* object, bool drawn) const;

  mutable std::vector<Graphic*> graphics_;
  mutable std::vector<const RectTransform*> graphicRects_;  // each graphic's rectangle, or null
  mutable std::vector<const RectTransform*> rects_;         // every rectangle below, inactive ones too
  mutable std::vector<LayoutGroup*> groups_;                // the groups on active objects, depth first
  mutable RectTransform* root_ = nullptr;
  mutable std::uint64_t collectedAt_ = 0;
  mutable bool collected_ = false;
  mutable bool nests_ = false;
  mutable bool changedSinceLayout_ = true;  // collected anew since the last layout
  std::uint64_t laidOutAt_ = 0;             // RectTransform::changes() as the last layout left it
  mutable std::uint64_t unchangedAt_ = 0;   // the latest count at which no rectangle below had changed
  RenderMode laidOutAs_ = RenderMode::ScreenSpaceOverlay;
};

}  // namespace fr
FR_ENUM_NAMES(fr::RenderMode, "ScreenSpaceOverlay", "WorldSpace");
