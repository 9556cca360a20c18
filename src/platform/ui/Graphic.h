#pragma once
// What a canvas draws: images and texts, each in its object's RectTransform. A graphic is a pointer
// target (raycastTarget) that the event system finds under the pointer. The tint is the control state's
// colour (hover, pressed), multiplied into the graphic's own colour.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Renderer.h"

namespace fr {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color;
  bool raycastTarget = true;
  Color tint;

  RectTransform* rectTransform() const;
  // The canvas this graphic is drawn by: the nearest one above it (or on its object).
  Canvas* canvas() const;

  void Fields(FieldVisitor& v) override;
  virtual void Emit(std::vector<DrawItem>& out, const DrawItem& base) const = 0;
};

enum class FillMethod { None, Horizontal, Vertical };

class Image final : public Graphic {
  FR_COMPONENT(Image)
 public:
  const Sprite* sprite = nullptr;  // a plain coloured rectangle when none
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;

  void Fields(FieldVisitor& v) override;
  void Emit(std::vector<DrawItem>& out, const DrawItem& base) const override;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text final : public Graphic {
  FR_COMPONENT(Text)
 public:
  std::string text;
  float fontSize = 28.0f;  // line height in canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // break lines at the rectangle's width

  Text() { raycastTarget = false; }
  void Fields(FieldVisitor& v) override;
  void Emit(std::vector<DrawItem>& out, const DrawItem& base) const override;
};

}  // namespace fr
FR_ENUM_NAMES(fr::FillMethod, "None", "Horizontal", "Vertical");
FR_ENUM_NAMES(fr::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
              "LowerCenter", "LowerRight");
