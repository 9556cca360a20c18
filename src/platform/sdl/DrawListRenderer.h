#pragma once
// Draws the engine's draw list onto an SDL renderer (a window's or a software one over a surface): world
// items through the camera, screen overlay items over them, all inside the letterboxed 16:9 view.
// Sprites and texts go through SDL_RenderGeometry, so rotation, scale, flips, pivots and tints all hold;
// a colour channel above 1 is drawn as a second, additive pass, which brightens (the hit flash).
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/LabelCache.h"
#include "platform/sdl/SpriteCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace fr::sdl {

struct View {
  Vector2 eye;  // the camera's position
  float orthographicSize = 5.4f;
  Color background{0.1f, 0.1f, 0.1f, 1.0f};
  static View Of(const Camera* camera);
};

class DrawListRenderer {
 public:
  DrawListRenderer(SDL_Renderer* renderer, FontFace font);

  // Clears to black (the bars), fills the view with the background, draws every item.
  void Draw(const std::vector<DrawItem>& items, const View& view, int targetWidth, int targetHeight);

 private:
  struct Mapping;
  void DrawSprite(const DrawItem& item, const Mapping& m);
  void DrawQuad(const DrawItem& item, const Mapping& m);
  void DrawText(const DrawItem& item, const Mapping& m);
  void Submit(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uv[4], Color color);

  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  LabelCache labels_;
};

}  // namespace fr::sdl
