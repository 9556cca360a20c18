/*
 * Turns images and texts into the draw items a canvas draws. Each Emit copies the caller's base
 * item, so whatever it leaves unset comes from there, then fills in its own content and appends
 * the result. Placement reads the rectangle's size as last laid out, so layout has to come before
 * emitting.
 */
#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/content/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fr {

FR_REGISTER_COMPONENT(Image);
FR_REGISTER_COMPONENT(Text);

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
  // Without a RectTransform the graphic gets a size of 100 by 100 about its centre.
  size = r ? r->size() : Vector2{100, 100};
  pivot = r ? r->pivot() : Vector2{0.5f, 0.5f};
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
  // With no fill method, the fill values stay as base had them.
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
  item.text = Texts::Show(text);
  item.fontSize = fontSize;
  Place(*this, item, item.size, item.pivot);
  const int a = static_cast<int>(alignment);
  // Relies on the anchors being declared row by row from the top, three to a row: MiddleRight is
  // 5, giving x = 2 * 0.5 = 1 and y = 1 - 1 * 0.5 = 0.5.
  item.alignment = Vector2{(a % 3) * 0.5f, 1.0f - (a / 3) * 0.5f};
  item.wrapWidth = wrap ? item.size.x : 0.0f;
  item.color = color * tint;
  out.push_back(std::move(item));
}

}  // namespace fr
