/*
 * Draws a sorted list of items with SDL, in the order given. Draw works out the mapping from world
 * or overlay units to target pixels, paints the bars and the background, and hands each item to
 * the method for its kind. Those methods build a rectangle in the item's own units, fetch a
 * texture from the sprite or label cache, and pass four corners with matching texture coordinates
 * to Submit. Both caches are told when the frame ends, so Draw is meant to run once per frame.
 */
#include "platform/sdl/DrawListRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace fr::sdl {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

View View::Of(const Camera* camera) {
  View v;
  // Without a camera the defaults of View apply, so overlay items can still be drawn.
  if (!camera) return v;
  v.eye = camera->transform()->position();
  v.orthographicSize = camera->orthographicSize;
  v.background = camera->backgroundColor;
  return v;
}

// From an item's space (world units, or overlay pixels with y up) to target pixels.
struct DrawListRenderer::Mapping {
  Letterbox box;
  View view;
  float scale;          // target pixels per design pixel
  float pixelsPerUnit;  // design pixels per world unit

  Vector2 ToTarget(Vector2 p, bool screenSpace) const {
    // Target pixels count y downwards while both item spaces count it upwards, hence the
    // subtractions. The camera's position lands in the middle of the design area.
    const Vector2 design = screenSpace ? Vector2{p.x, Letterbox::kDesignHeight - p.y}
                                       : Vector2{(p.x - view.eye.x) * pixelsPerUnit + Letterbox::kDesignWidth * 0.5f,
                                                 Letterbox::kDesignHeight * 0.5f - (p.y - view.eye.y) * pixelsPerUnit};
    return box.WindowFromDesign(design);
  }
  // Target pixels per item-space unit.
  float UnitPixels(bool screenSpace) const { return screenSpace ? scale : scale * pixelsPerUnit; }
};

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, FontFace font)
    : renderer_(renderer), sprites_(renderer), labels_(renderer, std::move(font)) {}

// Corners and uv must run in the same order around the rectangle, because the indices split it
// into triangles 0-1-2 and 0-2-3. A tint of (1.5, 0.5, 1) draws (1, 0.5, 1) first and then adds
// (0.5, 0, 0), the negative rest being clamped to 0.
void DrawListRenderer::Submit(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uv[4], Color color) {
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  // Two passes when a channel is above 1: the tint clamped, then what is above 1 added on top.
  for (int pass = 0; pass < 2; ++pass) {
    const Color c = pass == 0 ? color : Color{color.r - 1, color.g - 1, color.b - 1, color.a};
    // An untextured rectangle gets the clamped pass only.
    if (pass == 1 && (!texture || (c.r <= 0 && c.g <= 0 && c.b <= 0))) break;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      v[i].position = SDL_FPoint{corners[i].x, corners[i].y};
      v[i].color = SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
      v[i].tex_coord = SDL_FPoint{uv[i].x, uv[i].y};
    }
    if (texture) SDL_SetTextureBlendMode(texture, pass == 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD);
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
  }
  // The texture belongs to a cache and is used again, so the additive mode must not stay on it.
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

namespace {

// The item's rectangle [x0, x1] x [y0, y1] in its own units, through its affine map, to target pixels.
template <class M>
void Corners(const DrawItem& item, const M& m, float x0, float y0, float x1, float y1, Vector2 out[4]) {
  // y1 is the top because item space has y up; this order pairs with uv arrays that start at the
  // top left, where v is 0.
  const Vector2 local[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};  // top left, top right, bottom right, bottom left
  for (int i = 0; i < 4; ++i) {
    const Vector2 p{item.a * local[i].x + item.c * local[i].y + item.tx, item.b * local[i].x + item.d * local[i].y + item.ty};
    out[i] = m.ToTarget(p, item.screenSpace);
  }
}

}  // namespace

void DrawListRenderer::DrawSprite(const DrawItem& item, const Mapping& m) {
  const float w = item.size.x;
  const float h = item.size.y;
  // The length of (c, d) is the vertical scale whatever the rotation. A sprite 2 units high at
  // scale 1 and 50 pixels per unit asks the cache for 100 pixels; below half a pixel nothing is
  // drawn.
  const float pixelHeight = h * Length(item.c, item.d) * m.UnitPixels(item.screenSpace);
  if (pixelHeight < 0.5f) return;
  SDL_Texture* texture = sprites_.Get(*item.sprite, pixelHeight);
  if (!texture) return;
  Vector2 corners[4];
  Corners(item, m, -item.pivot.x * w, -item.pivot.y * h, (1 - item.pivot.x) * w, (1 - item.pivot.y) * h, corners);
  // Flipping swaps texture coordinates and leaves the corners alone, so the sprite stays on its
  // pivot.
  const float u0 = item.flipX ? 1.0f : 0.0f;
  const float u1 = 1.0f - u0;
  const float v0 = item.flipY ? 1.0f : 0.0f;
  const float v1 = 1.0f - v0;
  const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  Submit(texture, corners, uv, item.color);
}

void DrawListRenderer::DrawQuad(const DrawItem& item, const Mapping& m) {
  const float w = item.size.x;
  const float h = item.size.y;
  const float fill = Mathf::Clamp01(item.fill);
  float x0 = -item.pivot.x * w;
  float y0 = -item.pivot.y * h;
  // The pivot refers to the full size, so the left or bottom edge stays put as fill changes. With
  // width 100, pivot 0.5 and fill 0.25, x runs from -50 to -25.
  float x1 = x0 + w * (item.fillVertical ? 1.0f : fill);
  float y1 = y0 + h * (item.fillVertical ? fill : 1.0f);
  if (x1 <= x0 || y1 <= y0) return;
  SDL_Texture* texture = nullptr;
  if (item.sprite) {
    const float pixelHeight = h * Length(item.c, item.d) * m.UnitPixels(item.screenSpace);
    texture = sprites_.Get(*item.sprite, pixelHeight);
  }
  Vector2 corners[4];
  Corners(item, m, x0, y0, x1, y1, corners);
  // The texture is cut by the same fraction, not squeezed. A vertical fill of 0.25 shows v from
  // 0.75 to 1, the bottom quarter.
  const float uMax = item.fillVertical ? 1.0f : fill;
  const float vMin = item.fillVertical ? 1.0f - fill : 0.0f;
  const Vector2 uv[4] = {{0, vMin}, {uMax, vMin}, {uMax, 1}, {0, 1}};
  Submit(texture, corners, uv, item.color);
}

void DrawListRenderer::DrawText(const DrawItem& item, const Mapping& m) {
  const float unitPixels = Length(item.c, item.d) * m.UnitPixels(item.screenSpace);
  // Text is rendered at its final pixel size to stay sharp: fontSize 0.4 at 100 pixels per unit
  // gives 40. Returning below 4 also keeps a zero unitPixels away from the divisions further down.
  const int pixelSize = static_cast<int>(std::lround(item.fontSize * unitPixels));
  if (pixelSize < 4) return;
  const int wrap = item.wrapWidth > 0 ? static_cast<int>(item.wrapWidth * unitPixels) : 0;
  const Label label = labels_.Get(item.text, pixelSize, wrap, item.color);
  if (!label.texture) return;
  // The text block, in item units, placed in its box by the alignment.
  const float tw = label.width / unitPixels;
  const float th = label.height / unitPixels;
  const float boxX = -item.pivot.x * item.size.x;
  const float boxY = -item.pivot.y * item.size.y;
  // Alignment shares out the free space: a text 1 wide in a box 4 wide with pivot 0.5 starts at
  // -2, -0.5 or 1 for alignment 0, 0.5 or 1. A text larger than its box overhangs in the same
  // proportion.
  const float x0 = boxX + (item.size.x - tw) * item.alignment.x;
  const float y0 = boxY + (item.size.y - th) * item.alignment.y;
  Vector2 corners[4];
  Corners(item, m, x0, y0, x0 + tw, y0 + th, corners);
  const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Submit(label.texture, corners, uv, Color{1, 1, 1, 1});  // the label carries its colours
}

void DrawListRenderer::Draw(const std::vector<DrawItem>& items, const View& view, int targetWidth, int targetHeight) {
  Mapping m{Letterbox::Fit(targetWidth, targetHeight), view, 0, 0};
  m.scale = m.box.width / Letterbox::kDesignWidth;
  // orthographicSize is half the view's height in world units; the lower bound prevents a division
  // by zero.
  m.pixelsPerUnit = Letterbox::kDesignHeight / (2.0f * std::max(view.orthographicSize, 1e-3f));
  // Rectangles without a texture take their blend mode from the renderer, so translucent quads
  // depend on this.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect inside{static_cast<int>(m.box.x), static_cast<int>(m.box.y), static_cast<int>(std::lround(m.box.width)),
                        static_cast<int>(std::lround(m.box.height))};
  SDL_SetRenderDrawColor(renderer_, Channel(view.background.r), Channel(view.background.g), Channel(view.background.b), 255);
  SDL_RenderFillRect(renderer_, &inside);
  SDL_RenderSetClipRect(renderer_, &inside);
  for (const DrawItem& item : items) {
    switch (item.kind) {
      case DrawItem::Kind::Sprite:
        // DrawSprite dereferences the sprite, while DrawQuad copes without one.
        if (item.sprite) DrawSprite(item, m);
        break;
      case DrawItem::Kind::Quad:
        DrawQuad(item, m);
        break;
      case DrawItem::Kind::Text:
        DrawText(item, m);
        break;
    }
  }
  // The clip rectangle is renderer state and would otherwise cut off whatever is drawn next.
  SDL_RenderSetClipRect(renderer_, nullptr);
  sprites_.EndFrame();
  labels_.EndFrame();
}

}  // namespace fr::sdl
