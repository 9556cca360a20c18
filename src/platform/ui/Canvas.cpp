#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace fr {

FR_REGISTER_COMPONENT(Canvas);

void Canvas::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  Field(v, "renderMode", renderMode);
}

std::string Canvas::CheckContent(const ProjectSettings& project) const {
  if (renderMode == RenderMode::ScreenSpaceOverlay && transform()->parent()) {
    return "a screen overlay canvas must be a root object";
  }
  return Renderer::CheckContent(project);
}

void Canvas::Refresh() const {
  const std::uint64_t now = gameObject()->subtreeChanges();
  if (collected_ && collectedAt_ == now) return;
  graphics_.clear();
  graphicRects_.clear();
  rects_.clear();
  groups_.clear();
  root_ = GetComponent<RectTransform>();
  const Transform* parent = transform()->parent();
  nests_ = parent && parent->gameObject()->GetComponentInParent<Canvas>();
  CollectFrom(gameObject(), true);
  collectedAt_ = now;
  collected_ = true;
  changedSinceLayout_ = true;
}

// Layout reaches every rectangle below, active or not, and the groups of active objects, nested canvases
// included; the graphics drawn stop at a nested canvas, which draws its own.
void Canvas::CollectFrom(const GameObject* object, bool drawn) const {
  const bool active = object->activeInHierarchy();
  // By type identity (both classes are final): a cast of every component of a large panel costs more.
  const auto first = std::find_if(object->components().begin(), object->components().end(),
                                  [](const auto& c) { return &c->type() == &ComponentTypeOf<Canvas>(); });
  if (first != object->components().end() && first->get() != this) {
    drawn = false;
    nests_ = true;
  }
  for (const auto& c : object->components()) {
    Component* component = c.get();
    if (&component->type() == &ComponentTypeOf<RectTransform>()) {
      rects_.push_back(static_cast<const RectTransform*>(component));
    } else if (!active || !component->type().isBehaviour) {
      continue;  // groups and graphics are behaviours
    } else if (auto* group = dynamic_cast<LayoutGroup*>(component)) {
      groups_.push_back(group);
    } else if (auto* g = drawn ? dynamic_cast<Graphic*>(component) : nullptr; g && g->isActiveAndEnabled()) {
      graphics_.push_back(g);
      graphicRects_.push_back(g->rectTransform());
    }
  }
  for (const Transform* child : object->transform()->children()) CollectFrom(child->gameObject(), drawn);
}

const std::vector<Graphic*>& Canvas::Graphics() const {
  Refresh();
  return graphics_;
}

bool Canvas::nests() const {
  Refresh();
  return nests_;
}

bool Canvas::layoutDue() const {
  Refresh();
  if (changedSinceLayout_ || laidOutAs_ != renderMode) return true;
  if (const std::uint64_t changes = RectTransform::changes(); changes != unchangedAt_) {
    for (const RectTransform* r : rects_) {
      if (r->changedAt() > laidOutAt_) return true;
    }
    unchangedAt_ = changes;
  }
  for (const LayoutGroup* g : groups_) {
    if (g->changedSinceArrange()) return true;
  }
  return false;
}

void Canvas::Layout(bool force) {
  if (renderMode == RenderMode::ScreenSpaceOverlay) {
    // An overlay is the screen itself (content keeps overlay canvases at the root).
    if (!(transform()->position() == Vector3{})) transform()->SetPosition({});
    if (!(transform()->localScale() == Vector3::one())) transform()->SetLocalScale(Vector3::one());
  }
  if (!force && !layoutDue()) return;
  Refresh();
  if (renderMode == RenderMode::ScreenSpaceOverlay) {
    if (root_) {
      RectTransform::Settings s = root_->settings();
      s.pivot = Vector2{0, 0};
      root_->Record(s);
      root_->SetRootSize({1920.0f, 1080.0f});
    }
  } else if (root_) {
    root_->SetRootSize(root_->sizeDelta());
  }
  for (LayoutGroup* g : groups_) g->Arrange();
  // What this layout wrote is its own: the next one is due for changes after it.
  laidOutAt_ = unchangedAt_ = RectTransform::changes();
  laidOutAs_ = renderMode;
  changedSinceLayout_ = false;
}

Graphic* Canvas::Raycast(Vector2 point, const Transform* ignoring) const {
  Refresh();
  for (std::size_t i = graphics_.size(); i-- > 0;) {
    Graphic* g = graphics_[i];
    const RectTransform* r = graphicRects_[i];
    if (g->raycastTarget && r && r->ContainsWorldPoint(point) && !(ignoring && g->transform()->IsChildOf(ignoring))) return g;
  }
  return nullptr;
}

void Canvas::Emit(std::vector<DrawItem>& out) const {
  DrawItem base = Base();
  base.screenSpace = renderMode == RenderMode::ScreenSpaceOverlay;
  if (base.screenSpace) base.sortingLayer = 0;  // overlays sort among themselves by order alone
  for (const Graphic* g : Graphics()) g->Emit(out, base);
}

}  // namespace fr
