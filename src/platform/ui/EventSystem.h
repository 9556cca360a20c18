#pragma once
// Routes the pointer, once a frame before any Update, to the topmost pointer target under it: the
// controls of the canvases first (screen overlays over world-space canvases, each canvas by its sorting,
// later objects over earlier ones), and only when no control is there, the world's colliders.
//
// A control event goes to the first object, from the one hit upwards, that has an enabled behaviour
// handling it, and to each such behaviour there:
// - enter / exit as the pointer comes onto and leaves objects (each object of the chain above the hit);
// - down on a press; up to the object that took the down; click when released over that same object
//   without having dragged;
// - begin drag once a press moves 10 pixels, then drag on every move, and at the release drop on the
//   object under the pointer and end drag on the dragged one.
// The world gets OnMouseEnter / OnMouseExit / OnMouseDown / OnMouseDrag / OnMouseUp on the behaviours
// of the topmost collider's object (topmost by its renderer's sorting); up goes to the one pressed.
//
// The raycast runs every frame, over what each canvas keeps (see Canvas.h), so controls that appear or
// leave under a still pointer get enter and exit; the rest of the control routing runs only when the
// pointer moved, a button went down or up, or the chain under the pointer changed.
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"

namespace fr {

class Canvas;
class Engine;

struct PointerEventData {
  Vector2 position;  // design pixels, top-left origin, as Input gives them
  Vector2 delta;
  Vector3 worldPosition;  // the pointer in the world, through the main camera
  int button = 0;
  Vector2 pressPosition;
  GameObject* pointerEnter = nullptr;  // the object hit now
  GameObject* pointerPress = nullptr;  // the object that took the press
  GameObject* pointerDrag = nullptr;   // the object being dragged
  bool dragging = false;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};

class EventSystem {
 public:
  static constexpr float kDragThreshold = 10.0f;
  // Where a pointer target stands, higher nearer the eye: overlay, sorting layer, order, creation.
  using Rank = std::tuple<int, int, int, std::uint64_t>;

  explicit EventSystem(Engine& engine) : engine_(engine) {}
  // The running engine's.
  static EventSystem& current();
  void Route();
  // The topmost pointer target among the controls at a design-pixel point, leaving out `ignoring` and
  // what it holds (a control being dragged, to see what lies under it); null when none.
  GameObject* RaycastUI(Vector2 screen, const Transform* ignoring = nullptr) const;
  // True when the pointer is over a control now (the world gets nothing then).
  bool IsPointerOverUI() const { return overUI_; }
  // The world object that took the latest press of the primary button, kept through the frame of its
  // release; null when that press hit no collider or went to a control. One press does one thing: a
  // behaviour that polls the mouse itself acts only when the press is its own (or nobody's).
  GameObject* WorldPressTarget() const { return worldPressTarget_.get(); }

 private:
  struct Press {
    Ref<GameObject> press;  // took the down
    Ref<GameObject> click;  // would take the click
    Ref<GameObject> drag;   // would be dragged
    Vector2 at;
    bool dragging = false;
    bool eligibleForClick = false;
  };
  // Lays out the canvases whose layout is due.
  void LayOut();
  // Whether the hovered chain is the one from this hit upwards.
  bool Hovers(const GameObject* hit) const;
  void RouteButton(int button, GameObject* hit, PointerEventData& e);
  void RouteWorld(Vector3 world, bool blocked);
  GameObject* TopmostCollider(Vector3 world) const;
  // Sorts the canvases again only when one came, went or changed its rank since the last sort.
  void RankCanvases() const;

  Engine& engine_;
  mutable std::vector<std::pair<Rank, Canvas*>> ranked_;      // topmost first
  mutable std::vector<std::pair<Rank, Canvas*>> sortedFrom_;  // the canvases ranked_ was sorted from, in creation order
  std::vector<Ref<GameObject>> hovered_;                      // the chain under the pointer, hit first
  Press presses_[2];
  Vector2 lastPosition_;
  bool overUI_ = false;
  Ref<GameObject> worldHover_;
  Ref<GameObject> worldPress_;
  Ref<GameObject> worldPressTarget_;
};

}  // namespace fr
