/*
 * Converts points between window, design resolution and world space, and registers enabled cameras
 * with the graphics system. Window input is first fitted to the letterboxed design area, and the
 * camera then maps design pixels to world units around its own position.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace fr {

FR_REGISTER_COMPONENT(Camera);

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
  Letterbox box;
  // A minimized window can report zero size; at least one pixel keeps the scale above zero, as
  // DesignFromWindow divides by the fitted size.
  const float w = static_cast<float>(std::max(windowWidth, 1));
  const float h = static_cast<float>(std::max(windowHeight, 1));
  // The tighter axis decides: 1600x1200 gives a scale of 0.833 and a 1600x900 area with bars of
  // 150 above and below.
  const float scale = std::min(w / kDesignWidth, h / kDesignHeight);
  box.width = kDesignWidth * scale;
  box.height = kDesignHeight * scale;
  box.x = (w - box.width) * 0.5f;
  box.y = (h - box.height) * 0.5f;
  return box;
}

// Points on the bars map outside the design area and are not clamped.
Vector2 Letterbox::DesignFromWindow(Vector2 p) const { return {(p.x - x) * kDesignWidth / width, (p.y - y) * kDesignHeight / height}; }

Vector2 Letterbox::WindowFromDesign(Vector2 p) const { return {x + p.x * width / kDesignWidth, y + p.y * height / kDesignHeight}; }

Vector2 Letterbox::DesignFromPoint(Vector2 point, int pointsWidth, int pointsHeight, int pixelsWidth, int pixelsHeight) {
  const float sx = pointsWidth > 0 ? static_cast<float>(pixelsWidth) / pointsWidth : 1.0f;
  const float sy = pointsHeight > 0 ? static_cast<float>(pixelsHeight) / pointsHeight : 1.0f;
  return Fit(pixelsWidth, pixelsHeight).DesignFromWindow({point.x * sx, point.y * sy});
}

void Camera::Fields(FieldVisitor& v) {
  Field(v, "orthographicSize", orthographicSize);
  Field(v, "backgroundColor", backgroundColor);
}

void Camera::OnEnable() { Engine::Current().graphics().Add(this); }

void Camera::OnDisable() { Engine::Current().graphics().Remove(this); }

Camera* Camera::main() {
  const auto& cameras = Engine::Current().graphics().cameras();
  for (Camera* c : cameras) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
  const Vector3 eye = transform()->position();
  const float k = unitsPerPixel();
  // Screen y grows downwards and world y upwards, hence the subtraction. With size 5.4 and the
  // camera at the origin, the top-right corner (1920, 0) becomes (9.6, 5.4).
  return {eye.x + (screen.x - Letterbox::kDesignWidth * 0.5f) * k, eye.y - (screen.y - Letterbox::kDesignHeight * 0.5f) * k, 0.0f};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 eye = transform()->position();
  const float k = unitsPerPixel();
  return {(world.x - eye.x) / k + Letterbox::kDesignWidth * 0.5f, Letterbox::kDesignHeight * 0.5f - (world.y - eye.y) / k};
}

}  // namespace fr
