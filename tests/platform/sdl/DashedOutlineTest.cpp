// The shipped dashed outlines must rasterise as dashes at every size the sprite cache asks for: SDL_image's
// rasteriser filled stray wedges and lines across dashed rect and circle strokes at some sizes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

struct DashedOutline {
  std::string file;      // under content/sprites
  double width, height;  // the SVG's own size
  double halfStroke;
  Uint8 fillAlpha;                                 // the most alpha the fill shows; more than that inside the band is a stray stroke
  std::function<double(double, double)> distance;  // signed distance from the stroke's centre line, in SVG units
};

// A rounded rect of w x h at (x, y) with corner radius r.
std::function<double(double, double)> RoundRect(double x, double y, double w, double h, double r) {
  return [=](double ux, double uy) {
    const bool core = ux > x + r && ux < x + w - r && uy > y + r && uy < y + h - r;
    if (core) return -std::min({ux - x, x + w - ux, uy - y, y + h - uy});
    const double cx = std::clamp(ux, x + r, x + w - r), cy = std::clamp(uy, y + r, y + h - r);
    return std::hypot(ux - cx, uy - cy) - r;
  };
}

std::function<double(double, double)> Circle(double cx, double cy, double r) {
  return [=](double ux, double uy) { return std::hypot(ux - cx, uy - cy) - r; };
}

TEST(DashedOutlineTest, ShippedDashedOutlinesInkNothingOffTheirBandAtAnyCachedSize) {
  const DashedOutline outlines[] = {
      {"plants/fire_ring.svg", 345, 375, 3.5, 60, RoundRect(8, 8, 329, 359, 40)},
      {"shots/shroom_ring.svg", 200, 200, 3, 80, Circle(100, 100, 90)},
  };
  for (const DashedOutline& o : outlines) {
    for (int height = 40; height <= 840; height += 7) {
      SCOPED_TRACE(o.file + " at height " + std::to_string(height));
      const int width = static_cast<int>(std::lround(height * o.width / o.height));
      const std::string path = FIVEROWS_CONTENT_DIR "/sprites/" + o.file;
      SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
      ASSERT_NE(rw, nullptr) << SDL_GetError();
      SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, width, height);
      SDL_RWclose(rw);
      ASSERT_NE(loaded, nullptr) << IMG_GetError();
      SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
      const double sx = width / o.width, sy = height / o.height;
      const double slack = o.halfStroke + 3 * std::max(1.0, o.width / width);
      int stray = 0, inked = 0;
      const auto* pixels = static_cast<const Uint32*>(surface->pixels);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const double d = o.distance((x + 0.5) / sx, (y + 0.5) / sy);
          const Uint8 alpha = pixels[y * (surface->pitch / 4) + x] >> 24;
          if ((d < -slack && alpha > o.fillAlpha) || (d > slack && alpha > 10)) ++stray;
          if (std::abs(d) < o.halfStroke && alpha > o.fillAlpha) ++inked;
        }
      }
      SDL_FreeSurface(surface);
      EXPECT_EQ(stray, 0);
      EXPECT_GT(inked, 0);
    }
  }
}

}  // namespace
