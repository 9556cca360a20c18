#pragma once
// The orthographic camera. Screen points are pixels of the 1920x1080 design resolution with the origin at
// the top-left corner; a window of another shape shows that 16:9 view letterboxed (see Letterbox).
#include "platform/core/Behaviour.h"

namespace fr {

struct Letterbox {
  static constexpr float kDesignWidth = 1920.0f;
  static constexpr float kDesignHeight = 1080.0f;
  // The largest 16:9 area centred in a window, in window pixels.
  float x = 0, y = 0, width = kDesignWidth, height = kDesignHeight;
  static Letterbox Fit(int windowWidth, int windowHeight);
  Vector2 DesignFromWindow(Vector2 windowPixel) const;
  Vector2 WindowFromDesign(Vector2 designPixel) const;
  // A mouse position in window points to design pixels, for a window of points (its size as the mouse sees
  // it) that draws into pixels (they differ on high-density screens); a size not known yet counts as equal.
  static Vector2 DesignFromPoint(Vector2 point, int pointsWidth, int pointsHeight, int pixelsWidth, int pixelsHeight);
};

class Camera final : public Behaviour {
  FR_COMPONENT(Camera)
 public:
  float orthographicSize = 5.4f;  // half the view height, in world units
  Color backgroundColor{0.2f, 0.3f, 0.2f, 1.0f};

  // The enabled camera tagged "MainCamera" (or else the first enabled camera); null when none.
  static Camera* main();

  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(Vector3 world) const;
  // World units per design pixel.
  float unitsPerPixel() const { return 2.0f * orthographicSize / Letterbox::kDesignHeight; }

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace fr
