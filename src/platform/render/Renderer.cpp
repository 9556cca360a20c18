/*
 * Turns the enabled renderers into one ordered list of draw items. A renderer looks up its sorting
 * layer and registers with the engine's Graphics when enabled, and leaves it when disabled.
 * BuildDrawList then lets the registered renderers emit their items, which start from Base for
 * placement and sort keys, and sorts the result. The lists in Graphics hold plain pointers, so a
 * renderer must be removed before it is destroyed.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

namespace fr {

FR_REGISTER_COMPONENT(SpriteRenderer);

int SortingLayer::NameToIndex(std::string_view name) {
  const int index = Engine::Current().content().project().SortingLayerIndex(name);
  if (index < 0) Log::Error("the sorting layer \"{0}\" is not declared in project.json", std::string(name));
  return index;
}

std::string SortingLayer::CheckDeclared(const ProjectSettings& project, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (project.SortingLayerIndex(name) < 0) return "the sorting layer \"" + std::string(name) + "\" is not declared in project.json";
  }
  return {};
}

void Renderer::SetSortingLayerName(const std::string& name) {
  sortingLayerName_ = name;
  const int index = SortingLayer::NameToIndex(name);
  // The name is kept even when undeclared; only the index falls back to the first layer.
  sortingLayerIndex_ = index < 0 ? 0 : index;
}

void Renderer::SetSortingLayerIndex(int index) {
  const std::vector<std::string>& layers = Engine::Current().content().project().sortingLayers;
  if (index < 0 || index >= static_cast<int>(layers.size())) {
    Log::Error("'{0}': there is no sorting layer {1}", name(), index);
    return;
  }
  sortingLayerIndex_ = index;
  sortingLayerName_ = layers[static_cast<std::size_t>(index)];
}

// Fields visits the layer's name but not its index, so the index is looked up again on enabling,
// here without logging an unknown name.
void Renderer::ResolveLayer() {
  const int index = Engine::Current().content().project().SortingLayerIndex(sortingLayerName_);
  sortingLayerIndex_ = index < 0 ? 0 : index;
}

void Renderer::Fields(FieldVisitor& v) {
  Field(v, "sortingLayer", sortingLayerName_);
  Field(v, "sortingOrder", sortingOrder_);
}

std::string Renderer::CheckContent(const ProjectSettings& project) const {
  return SortingLayer::CheckDeclared(project, {sortingLayerName_});
}

void Renderer::OnEnable() {
  ResolveLayer();
  Engine::Current().graphics().Add(this);
}

void Renderer::OnDisable() { Engine::Current().graphics().Remove(this); }

// The columns (a, b) and (c, d) are the rotated x and y axes times their scale. With a rotation of
// 90 degrees and scale (2, 1), a = 0, b = 2, c = -1, d = 0: local x points up and is twice as
// long.
void PlaceAt(const Transform& t, DrawItem& item) {
  const float rad = t.rotation() * Mathf::Deg2Rad;
  const Vector3 s = t.lossyScale();
  const Vector3 p = t.position();
  item.a = std::cos(rad) * s.x;
  item.b = std::sin(rad) * s.x;
  item.c = -std::sin(rad) * s.y;
  item.d = std::cos(rad) * s.y;
  item.tx = p.x;
  item.ty = p.y;
}

DrawItem Renderer::Base() const {
  DrawItem item;
  PlaceAt(*transform(), item);
  item.sortingLayer = sortingLayerIndex();
  item.sortingOrder = sortingOrder_;
  item.sequence = sequence();
  return item;
}

void SpriteRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  Field(v, "sprite", sprite);
  Field(v, "color", color);
  Field(v, "flipX", flipX);
  Field(v, "flipY", flipY);
  Field(v, "materialColor", material_.color);
}

void SpriteRenderer::Emit(std::vector<DrawItem>& out) const {
  if (!sprite) return;
  DrawItem item = Base();
  item.kind = DrawItem::Kind::Sprite;
  item.sprite = sprite;
  item.size = sprite->size;
  item.pivot = sprite->pivot;
  item.color = color * material_.color;
  item.flipX = flipX;
  item.flipY = flipY;
  out.push_back(std::move(item));
}

namespace {

template <class T>
void InsertInCreationOrder(std::vector<T*>& list, T* item) {
  // Searching by sequence puts a renderer that is enabled again back in its old place: 5 added to
  // 3, 7, 9 goes before 7.
  list.insert(std::upper_bound(list.begin(), list.end(), item, [](const T* x, const T* y) { return x->sequence() < y->sequence(); }), item);
}

}  // namespace

void Graphics::Add(Renderer* r) {
  InsertInCreationOrder(renderers_, r);
  // A canvas is in both lists. The exact type test is what makes the static_cast valid.
  if (&r->type() == &ComponentTypeOf<Canvas>()) InsertInCreationOrder(canvases_, static_cast<Canvas*>(r));
}

void Graphics::Remove(Renderer* r) {
  std::erase(renderers_, r);
  if (&r->type() == &ComponentTypeOf<Canvas>()) std::erase(canvases_, static_cast<Canvas*>(r));
}

void Graphics::Add(Camera* c) { InsertInCreationOrder(cameras_, c); }

void Graphics::Remove(Camera* c) { std::erase(cameras_, c); }

void SortDrawList(std::vector<DrawItem>& items) {
  // World items come before screen ones whatever their layers; then layer 1 with order 5 still
  // comes before layer 2 with order 0. Items of one renderer share a sequence, so the sort must be
  // stable to keep them in the order they were emitted.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& x, const DrawItem& y) {
    if (x.screenSpace != y.screenSpace) return !x.screenSpace;
    if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
    return x.sequence < y.sequence;
  });
}

std::vector<DrawItem> Graphics::BuildDrawList() const {
  std::vector<DrawItem> items;
  items.reserve(renderers_.size());
  for (const Renderer* r : renderers_) r->Emit(items);
  SortDrawList(items);
  return items;
}

}  // namespace fr
