#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace fr {

FR_REGISTER_COMPONENT(Image);
FR_REGISTER_COMPONENT(Text);
FR_REGISTER_COMPONENT(Canvas);

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

void Graphic::Fields(FieldVisitor& v) {
  Field(v, "color", color);
  Field(v, "raycastTarget", raycastTarget);
}

namespace {

// The rectangle's placement: its pivot's position and the transform's linear part.
void Place(const Graphic& g, DrawItem& item, Vector2& size, Vector2& pivot) {
  PlaceAt(*g.transform(), item);
  const RectTransform* r = g.rectTransform();
  size = r ? r->size() : Vector2{100, 100};
  pivot = r ? r->pivot : Vector2{0.5f, 0.5f};
}

}  // namespace

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  Field(v, "sprite", sprite);
  Field(v, "fillMethod", fillMethod);
  Field(v, "fillAmount", fillAmount);
}

void Image::Emit(std::vector<DrawItem>& out, const DrawItem& base) const {
  DrawItem item = base;
  item.kind = DrawItem::Kind::Quad;
  item.sprite = sprite;
  Place(*this, item, item.size, item.pivot);
  item.color = color * tint;
  if (fillMethod != FillMethod::None) {
    item.fill = Mathf::Clamp01(fillAmount);
    item.fillVertical = fillMethod == FillMethod::Vertical;
  }
  out.push_back(std::move(item));
}

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  Field(v, "text", text);
  Field(v, "fontSize", fontSize);
  Field(v, "alignment", alignment);
  Field(v, "wrap", wrap);
}

void Text::Emit(std::vector<DrawItem>& out, const DrawItem& base) const {
  if (text.empty()) return;
  DrawItem item = base;
  item.kind = DrawItem::Kind::Text;
  item.text = text;
  item.fontSize = fontSize;
  Place(*this, item, item.size, item.pivot);
  const int a = static_cast<int>(alignment);
  item.alignment = Vector2{(a % 3) * 0.5f, 1.0f - (a / 3) * 0.5f};
  item.wrapWidth = wrap ? item.size.x : 0.0f;
  item.color = color * tint;
  out.push_back(std::move(item));
}

// ---- Canvas ----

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

void Canvas::Layout() {
  RectTransform* root = GetComponent<RectTransform>();
  if (renderMode == RenderMode::ScreenSpaceOverlay) {
    // An overlay is the screen itself (content keeps overlay canvases at the root).
    if (!(transform()->position() == Vector3{})) transform()->SetPosition({});
    if (!(transform()->localScale() == Vector3::one())) transform()->SetLocalScale(Vector3::one());
    if (root) {
      root->pivot = Vector2{0, 0};
      root->SetRootSize({1920.0f, 1080.0f});
    }
  } else if (root) {
    root->SetRootSize(root->sizeDelta);
  }
  for (VerticalLayoutGroup* group : gameObject()->GetComponentsInChildren<VerticalLayoutGroup>()) group->Arrange();
}

namespace {

void Collect(const GameObject* object, const Canvas* owner, std::vector<Graphic*>& out) {
  if (!object->activeInHierarchy()) return;
  if (const Canvas* nested = object->GetComponent<Canvas>(); nested && nested != owner) return;  // draws itself
  for (const auto& c : object->components()) {
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) out.push_back(g);
  }
  for (const Transform* child : object->transform()->children()) Collect(child->gameObject(), owner, out);
}

}  // namespace

std::vector<Graphic*> Canvas::Graphics() const {
  std::vector<Graphic*> out;
  Collect(gameObject(), this, out);
  return out;
}

void Canvas::Emit(std::vector<DrawItem>& out) const {
  DrawItem base = Base();
  base.screenSpace = renderMode == RenderMode::ScreenSpaceOverlay;
  if (base.screenSpace) base.sortingLayer = 0;  // overlays sort among themselves by order alone
  for (const Graphic* g : Graphics()) g->Emit(out, base);
}

}  // namespace fr
