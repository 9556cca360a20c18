#pragma once
// Renders a draw list through SDL's software renderer into a PNG, at the design resolution; needs no
// window or display.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/sdl/DrawListRenderer.h"

struct SDL_Surface;

namespace fr::sdl {

class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height, const FontFace& font);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  void Draw(const std::vector<DrawItem>& items, const View& view);
  // The colour at a pixel, 8 bits a channel.
  void PixelAt(int x, int y, int& r, int& g, int& b) const;
  // False, with the reason logged, when the file cannot be written.
  bool SavePng(const std::string& file) const;

 private:
  SDL_Surface* surface_;
  struct SDL_Renderer* renderer_;
  std::unique_ptr<DrawListRenderer> drawer_;
};

}  // namespace fr::sdl
