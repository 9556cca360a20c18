/*
 * Draws a draw list into a surface in memory, with no window, and lets the result be read by pixel
 * or saved as a PNG. It uses the same DrawListRenderer as a window would.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "platform/core/Log.h"

namespace fr::sdl {

OffscreenTarget::OffscreenTarget(int width, int height, const FontFace& font)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
  if (!renderer_) throw std::runtime_error(std::string("the software renderer could not start: ") + SDL_GetError());
  drawer_ = std::make_unique<DrawListRenderer>(renderer_, font);
}

OffscreenTarget::~OffscreenTarget() {
  // Teardown order matters: the drawer's textures belong to the renderer, which in turn draws into
  // the surface.
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Draw(const std::vector<DrawItem>& items, const View& view) {
  drawer_->Draw(items, view, surface_->w, surface_->h);
  // SDL may queue drawing, so this makes sure the pixels are in the surface before they are read
  // or saved.
  SDL_RenderPresent(renderer_);
}

void OffscreenTarget::PixelAt(int x, int y, int& r, int& g, int& b) const {
  // Rows are pitch bytes apart, which may exceed the width. The coordinates are not checked, so
  // they must lie inside the surface.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 cr = 0, cg = 0, cb = 0;
  SDL_GetRGB(pixel, surface_->format, &cr, &cg, &cb);
  r = cr;
  g = cg;
  b = cb;
}

bool OffscreenTarget::SavePng(const std::string& file) const {
  if (IMG_SavePNG(surface_, file.c_str()) != 0) {
    Log::Error("the screenshot could not be written to {0}: {1}", file, IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace fr::sdl
