#pragma once
// A canvas lays out and draws the user interface below it. A screen overlay canvas covers the 1920x1080
// design screen in pixels (origin at the bottom left, y up) and is drawn over the world, by sorting
// order; a world-space canvas lives in the world like a sprite, sorted by its layer and order. Within a
// canvas, later objects in the hierarchy are drawn over earlier ones.
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/render/Renderer.h"

namespace fr {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas final : public Renderer {
  FR_COMPONENT(Canvas)
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

  // Lays every rectangle below it out (overlays cover the design screen).
  void Layout();
  // The graphics it draws, back to front.
  std::vector<Graphic*> Graphics() const;

  void Fields(FieldVisitor& v) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Emit(std::vector<DrawItem>& out) const override;
};

}  // namespace fr
FR_ENUM_NAMES(fr::RenderMode, "ScreenSpaceOverlay", "WorldSpace");
