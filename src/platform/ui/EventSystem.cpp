/*
 * Delivers the pointer to the interface and to the colliders behind it. Each Route lays the
 * canvases out, finds the topmost graphic under the pointer, updates the chain of hovered objects,
 * and runs each button's press, drag and release. The world comes last, and its colliders are not
 * hit while the interface covers the pointer. Hovers and presses are kept from one Route to the
 * next.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fr {
namespace {

// The enabled behaviours of an object that handle I.
template <class I>
std::vector<Ref<Behaviour>> HandlersOn(GameObject* object) {
  // The list is complete before any handler is called, so a handler that adds or removes
  // components does not disturb the loop below.
  std::vector<Ref<Behaviour>> out;
  if (!object || !object->activeInHierarchy()) return out;
  for (const auto& c : object->components()) {
    if (!c->type().isBehaviour) continue;
    auto* b = static_cast<Behaviour*>(c.get());
    if (b->isActiveAndEnabled() && dynamic_cast<I*>(b)) out.emplace_back(b);
  }
  return out;
}

template <class I>
GameObject* FindHandlerUp(GameObject* object) {
  // Starts at the object itself and climbs, so a click on a label inside a button reaches the
  // button. An object whose handlers are all disabled is passed over.
  for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    if (!HandlersOn<I>(t->gameObject()).empty()) return t->gameObject();
  }
  return nullptr;
}

template <class I, class F>
void Execute(GameObject* object, F&& call) {
  for (const Ref<Behaviour>& b : HandlersOn<I>(object)) {
    // Tested again just before the call, because an earlier handler in the list may have disabled
    // this one.
    if (b && b->isActiveAndEnabled()) call(*dynamic_cast<I*>(b.get()));
  }
}

using Rank = EventSystem::Rank;

// Ranks compare field by field, the larger being on top. An overlay of order 0 has {1, 0, 0, n}
// and beats a world canvas with {0, 3, 50, n}. Equal orders are settled by sequence, the higher
// one in front.
Rank RankOf(const Canvas* c) {
  return {c->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0,
          c->renderMode == RenderMode::ScreenSpaceOverlay ? 0 : c->sortingLayerIndex(), c->sortingOrder(), c->sequence()};
}

void CallMouse(GameObject* object, void (Behaviour::*callback)()) {
  if (!object || !object->activeInHierarchy()) return;
  std::vector<Ref<Behaviour>> list;
  for (const auto& c : object->components()) {
    if (c->type().isBehaviour && static_cast<Behaviour*>(c.get())->isActiveAndEnabled()) {
      list.emplace_back(static_cast<Behaviour*>(c.get()));
    }
  }
  for (const Ref<Behaviour>& b : list) {
    if (b && b->isActiveAndEnabled()) (b.get()->*callback)();
  }
}

}  // namespace

void EventSystem::RankCanvases() const {
  const std::vector<Canvas*>& canvases = engine_.graphics().canvases();
  // sortedFrom_ keeps the ranks in the engine's own canvas order, so an unchanged frame costs one
  // pass and no sort. A canvas added, removed or ranked anew rebuilds both lists.
  bool same = canvases.size() == sortedFrom_.size();
  for (std::size_t i = 0; same && i < canvases.size(); ++i) {
    same = sortedFrom_[i].second == canvases[i] && sortedFrom_[i].first == RankOf(canvases[i]);
  }
  if (same) return;
  sortedFrom_.clear();
  for (Canvas* c : canvases) sortedFrom_.emplace_back(RankOf(c), c);
  ranked_ = sortedFrom_;
  std::sort(ranked_.begin(), ranked_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
}

GameObject* EventSystem::RaycastUI(Vector2 screen, const Transform* ignoring) const {
  RankCanvases();
  // The pointer counts y down from the top, overlays up from the bottom: with a design height of
  // 1080, y 100 becomes 980.
  const Vector2 overlay{screen.x, Letterbox::kDesignHeight - screen.y};
  const Camera* camera = Camera::main();
  const Vector2 world = camera ? Vector2(camera->ScreenToWorldPoint(screen)) : Vector2{};
  for (const auto& [rank, canvas] : ranked_) {
    if (canvas->renderMode == RenderMode::WorldSpace && !camera) continue;
    const Vector2 point = canvas->renderMode == RenderMode::WorldSpace ? world : overlay;
    if (const Graphic* g = canvas->Raycast(point, ignoring)) return g->gameObject();
  }
  return nullptr;
}

EventSystem& EventSystem::current() { return Engine::Current().events(); }

void EventSystem::LayOut() {
  const std::vector<Canvas*>& canvases = engine_.graphics().canvases();
  // Nested canvases lay out each other's rectangles: when one of them is due, every canvas lays out, in
  // order, as each would if all laid out every frame.
  bool nestedDue = false;
  // Settled for all canvases before the first Layout, since a layout clears the due state read
  // here.
  for (const Canvas* c : canvases) nestedDue = nestedDue || (c->nests() && c->layoutDue());
  for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->Layout(nestedDue);
}

bool EventSystem::Hovers(const GameObject* hit) const {
  std::size_t i = 0;
  for (const Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent(), ++i) {
    // hovered_ runs from the hit object up to its root, so both are walked in step. A null hit
    // matches only an empty list.
    if (i >= hovered_.size() || hovered_[i].get() != t->gameObject()) return false;
  }
  return i == hovered_.size();
}

void EventSystem::Route() {
  LayOut();
  const InputState& input = engine_.input();
  PointerEventData e;
  e.position = input.mousePosition();
  e.delta = e.position - lastPosition_;
  const Camera* camera = Camera::main();
  e.worldPosition = camera ? camera->ScreenToWorldPoint(e.position) : Vector3{};

  GameObject* hit = RaycastUI(e.position);
  overUI_ = hit != nullptr;
  e.pointerEnter = hit;

  bool buttonChanged = false;
  for (int button = 0; button < 2; ++button) {
    buttonChanged = buttonChanged || input.GetMouseButtonDown(button) || input.GetMouseButtonUp(button);
  }
  // A still pointer over the same chain, with no button going down or up, has nothing to deliver.
  if (!(e.delta == Vector2{}) || buttonChanged || !Hovers(hit)) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) chain.emplace_back(t->gameObject());
    auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& o) {
      return std::find(list.begin(), list.end(), o) != list.end();
    };
    const std::vector<Ref<GameObject>> previous = hovered_;
    hovered_ = chain;
    // Exits go from the innermost object outwards, enters from the outermost inwards. Objects in
    // both chains get neither, so moving between two children of a panel leaves the panel alone.
    for (const Ref<GameObject>& old : previous) {
      if (old && !contains(chain, old)) Execute<IPointerExitHandler>(old.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      if (*it && !contains(previous, *it)) {
        Execute<IPointerEnterHandler>(it->get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
      }
    }
    for (int button = 0; button < 2; ++button) RouteButton(button, hit, e);
  }
  RouteWorld(e.worldPosition, overUI_ || !camera);
  lastPosition_ = e.position;
}

void EventSystem::RouteButton(int button, GameObject* hit, PointerEventData& e) {
  const InputState& input = engine_.input();
  Press& p = presses_[button];
  e.button = button;
  // A press begins only over the interface, and its targets are fixed here: later drags and the
  // release go to them wherever the pointer is.
  if (input.GetMouseButtonDown(button) && hit) {
    p = Press{};
    p.at = e.position;
    p.eligibleForClick = true;
    GameObject* down = FindHandlerUp<IPointerDownHandler>(hit);
    p.click.Reset(FindHandlerUp<IPointerClickHandler>(hit));
    p.press.Reset(down ? down : p.click.get());
    p.drag.Reset(FindHandlerUp<IDragHandler>(hit));
    e.pointerPress = p.press.get();
    e.pressPosition = p.at;
    if (down) Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  }
  e.pointerPress = p.press.get();
  e.pointerDrag = p.drag.get();
  e.pressPosition = p.at;
  if (input.GetMouseButton(button) && p.drag) {
    // Shorter moves can still end as a click. Reaching kDragThreshold from the press point begins
    // the drag and rules the click out.
    if (!p.dragging && Vector2::Distance(e.position, p.at) >= kDragThreshold) {
      p.dragging = true;
      p.eligibleForClick = false;
      e.dragging = true;
      Execute<IBeginDragHandler>(p.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    }
    e.dragging = p.dragging;
    if (p.dragging && p.drag && !(e.delta == Vector2{})) {
      Execute<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
    }
  }
  if (input.GetMouseButtonUp(button) && (p.press || p.drag)) {
    e.dragging = p.dragging;
    if (p.press) Execute<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Looked up afresh, so a click needs the release over the same handler as the press; sliding
    // off a button and letting go clicks nothing.
    GameObject* clickNow = FindHandlerUp<IPointerClickHandler>(hit);
    if (p.eligibleForClick && p.click && clickNow == p.click.get()) {
      Execute<IPointerClickHandler>(clickNow, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (p.dragging) {
      // The drop target is told before the dragged object hears that its drag ended.
      if (GameObject* drop = FindHandlerUp<IDropHandler>(hit)) Execute<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(e); });
      if (p.drag) Execute<IEndDragHandler>(p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
    p = Press{};
  }
}

GameObject* EventSystem::TopmostCollider(Vector3 world) const {
  GameObject* best = nullptr;
  Rank bestRank{-1, 0, 0, 0};
  for (Collider2D* c : engine_.physics().OverlapPointAll(world, PhysicsWorld::kAllLayers)) {
    // A collider with an enabled renderer on its object outranks one without, whatever the order
    // or sequence; among those without, the higher sequence wins.
    const Renderer* r = c->GetComponent<Renderer>();
    const Rank rank =
        r && r->isActiveAndEnabled() ? Rank{1, r->sortingLayerIndex(), r->sortingOrder(), c->sequence()} : Rank{0, 0, 0, c->sequence()};
    if (!best || rank > bestRank) {
      best = c->gameObject();
      bestRank = rank;
    }
  }
  return best;
}

void EventSystem::RouteWorld(Vector3 world, bool blocked) {
  const InputState& input = engine_.input();
  // While blocked, top is null, so the hovered object gets its exit when the pointer passes onto
  // the interface. A press already begun still gets its drags and its mouse up.
  GameObject* top = blocked ? nullptr : TopmostCollider(world);
  if (top != worldHover_.get()) {
    if (worldHover_) CallMouse(worldHover_.get(), &Behaviour::OnMouseExit);
    worldHover_.Reset(top);
    if (top) CallMouse(top, &Behaviour::OnMouseEnter);
  }
  if (input.GetMouseButtonDown(0)) worldPressTarget_.Reset(top);
  if (input.GetMouseButtonDown(0) && top) {
    worldPress_.Reset(top);
    CallMouse(top, &Behaviour::OnMouseDown);
  }
  if (input.GetMouseButton(0) && worldPress_) CallMouse(worldPress_.get(), &Behaviour::OnMouseDrag);
  if (input.GetMouseButtonUp(0) && worldPress_) {
    GameObject* pressed = worldPress_.get();
    // Cleared before the callback, so the press is already over for code that OnMouseUp runs.
    worldPress_.Reset();
    CallMouse(pressed, &Behaviour::OnMouseUp);
  }
}

}  // namespace fr
