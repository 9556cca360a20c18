#include "presentation/info/FigurePicture.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace fr {

FR_REGISTER_COMPONENT(FigurePicture);

void FigurePicture::Fields(FieldVisitor& v) {
  Field(v, "piece", piece);
  Field(v, "unitsPerWorld", unitsPerWorld);
  Field(v, "leaveOut", leaveOut);
}

namespace {

struct Part {
  const SpriteRenderer* renderer;
  Vector2 position;  // from the figure's origin, in its own (scaled) units
  Vector2 scale;
};

// The sprites the figure shows: its own active objects only (its root may be inactive, as the boss is
// until its wave), with rotation left out: a still picture, not a pose.
void Collect(const Transform* t, const Transform* root, const std::vector<std::string>& leaveOut, Vector2 position, Vector2 scale,
             std::vector<Part>& out) {
  const Vector3 local = t->localPosition();
  const Vector3 localScale = t->localScale();
  if (t != root) position = {position.x + scale.x * local.x, position.y + scale.y * local.y};
  scale = {scale.x * localScale.x, scale.y * localScale.y};
  const auto* renderer = t->gameObject()->GetComponent<SpriteRenderer>();
  if (renderer && renderer->enabled() && renderer->sprite) out.push_back({renderer, position, scale});
  for (const Transform* child : t->children()) {
    const GameObject* object = child->gameObject();
    if (object->activeSelf() && std::find(leaveOut.begin(), leaveOut.end(), object->name) == leaveOut.end()) {
      Collect(child, root, leaveOut, position, scale, out);
    }
  }
}

}  // namespace

void FigurePicture::Show(GameObject* figure) {
  if (drawn_ && shown_.get() == figure) return;
  drawn_ = true;
  shown_.Reset(figure);
  for (Transform* child : transform()->children()) {
    if (child->gameObject() != piece.get()) Destroy(child->gameObject());
  }
  if (!figure || !piece) return;
  std::vector<Part> parts;
  Collect(figure->transform(), figure->transform(), leaveOut, {}, {1.0f, 1.0f}, parts);
  // The board sorts by order within a layer; the UI draws later siblings on top.
  std::stable_sort(parts.begin(), parts.end(),
                   [](const Part& a, const Part& b) { return a.renderer->sortingOrder() < b.renderer->sortingOrder(); });
  if (parts.empty()) return;
  // The figure's bounds, in its own units, to fit and centre it in this rectangle.
  Vector2 low{1e9f, 1e9f};
  Vector2 high{-1e9f, -1e9f};
  for (const Part& part : parts) {
    const Sprite* sprite = part.renderer->sprite;
    const Vector2 size{sprite->size.x * part.scale.x, sprite->size.y * part.scale.y};
    const Vector2 from{part.position.x - sprite->pivot.x * size.x, part.position.y - sprite->pivot.y * size.y};
    low = {std::min(low.x, from.x), std::min(low.y, from.y)};
    high = {std::max(high.x, from.x + size.x), std::max(high.y, from.y + size.y)};
  }
  float scale = unitsPerWorld;
  if (const auto* box = GetComponent<RectTransform>()) {
    const Vector2 room = box->sizeDelta();
    if (high.x > low.x && room.x > 0.0f) scale = std::min(scale, room.x / (high.x - low.x));
    if (high.y > low.y && room.y > 0.0f) scale = std::min(scale, room.y / (high.y - low.y));
  }
  const Vector2 centre = (low + high) * 0.5f;
  for (const Part& part : parts) {
    GameObject* copy = Instantiate(piece.get(), transform());
    const Sprite* sprite = part.renderer->sprite;
    if (auto* image = copy->GetComponent<Image>()) {
      image->sprite = sprite;
      image->color = part.renderer->color;
    }
    if (auto* rect = copy->GetComponent<RectTransform>()) {
      rect->SetPivot(sprite->pivot);
      rect->SetAnchoredPosition((part.position - centre) * scale);
      rect->SetSizeDelta({sprite->size.x * part.scale.x * scale, sprite->size.y * part.scale.y * scale});
    }
    copy->SetActive(true);
  }
}

}  // namespace fr
