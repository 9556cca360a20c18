#pragma once
// The rectangle of a user-interface object, laid out in its parent's rectangle: the anchors are fractions
// of the parent's rectangle, the size is the anchors' span plus sizeDelta, and the pivot stands at the
// anchors' pivot-weighted point plus anchoredPosition. Units are those of the canvas (design pixels for a
// screen overlay, world units for a world-space canvas). Layout writes the object's local position; code
// that sets the local position moves the anchored position with it.
//
// The settings change only through the setters, so a canvas can tell by a number whether anything it
// laid out changed: each real change stamps the rectangle from one process-wide counter.
#include <cstdint>

#include "platform/core/Behaviour.h"

namespace fr {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // the minimum corner and the size
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectTransform final : public Behaviour {
  FR_COMPONENT(RectTransform)
 public:
  // What laying it out reads of it: the same settings lay it out the same way.
  struct Settings {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
  };
  const Settings& settings() const { return settings_; }
  Vector2 anchorMin() const { return settings_.anchorMin; }
  Vector2 anchorMax() const { return settings_.anchorMax; }
  Vector2 pivot() const { return settings_.pivot; }
  Vector2 anchoredPosition() const { return settings_.anchoredPosition; }
  Vector2 sizeDelta() const { return settings_.sizeDelta; }

  // Each setter lays this rectangle and the ones below it out now.
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 p);
  void SetAnchoredPosition(Vector2 p);
  void SetSizeDelta(Vector2 s);
  void Place(const Settings& s);
  // Only the root of a canvas: its size is set, not laid out.
  void SetRootSize(Vector2 size);

  // The count of settings changes of all rectangles (loading, copying and moving by code included), and
  // where that count stood at this rectangle's latest change: whoever saw the count since knows that no
  // rectangle changed after it.
  static std::uint64_t changes() { return changes_; }
  std::uint64_t changedAt() const { return changedAt_; }

  // This rectangle in its own local space (the pivot at the origin), as last laid out.
  Rect rect() const;
  Vector2 size() const { return size_; }
  // Lays this rectangle and the ones below it out in the parent's rectangle now.
  void Apply();
  // The rectangle's four corners in world space (bottom left, top left, top right, bottom right).
  void GetWorldCorners(Vector3 out[4]) const;
  // Whether a world point falls inside the rectangle (also when rotated).
  bool ContainsWorldPoint(Vector2 world) const;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override { Apply(); }

 private:
  friend class Transform;
  friend class Canvas;
  // Code moved the object: its anchored position moves along, so the next layout keeps the place.
  void MovedBy(Vector2 delta);
  // Takes new settings without laying out, stamping a change when they differ bit for bit (a NaN that
  // stays is no change).
  void Record(const Settings& s);

  Settings settings_;
  Vector2 size_{100.0f, 100.0f};
  std::uint64_t changedAt_ = 0;
  bool applying_ = false;
  static inline std::uint64_t changes_ = 0;
};

}  // namespace fr
