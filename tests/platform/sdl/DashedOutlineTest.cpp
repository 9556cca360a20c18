// The shipped dashed outlines must rasterise as dashes at every height the sprite cache asks for: SDL_image's
// rasteriser filled stray wedges across dashed rect strokes at some heights.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

TEST(DashedOutlineTest, FireRingInksNothingInsideItsBandAtAnyCachedHeight) {
  const char* file = FIVEROWS_CONTENT_DIR "/sprites/plants/fire_ring.svg";
  // The outline in SVG units: a 329 x 359 rect at (8, 8) with 40 rounded corners, stroked 7 wide.
  constexpr double kW = 345, kH = 375, kX = 8, kY = 8, kR = 40, kHalf = 3.5;
  for (int height : {208, 224, 240, 256, 272, 320, 384, 512, 640, 720, 784, 832}) {
    const int width = static_cast<int>(std::lround(height * kW / kH));
    SDL_RWops* rw = SDL_RWFromFile(file, "rb");
    ASSERT_NE(rw, nullptr) << SDL_GetError();
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    const double sx = width / kW, sy = height / kH, slack = kHalf + 3 * std::max(1.0, kW / width);
    int stray = 0, inked = 0;
    const auto* pixels = static_cast<const Uint32*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const double ux = (x + 0.5) / sx, uy = (y + 0.5) / sy;
        // Signed distance from the stroke's centre line (negative inside).
        const double cx = std::clamp(ux, kX + kR, kW - kX - kR), cy = std::clamp(uy, kY + kR, kH - kY - kR);
        const double qx = std::abs(ux - cx) , qy = std::abs(uy - cy);
        const bool core = ux > kX + kR && ux < kW - kX - kR && uy > kY + kR && uy < kH - kY - kR;
        const double d = core ? -std::min({ux - kX, kW - kX - ux, uy - kY, kH - kY - uy}) : std::hypot(qx, qy) - kR;
        const Uint8 alpha = pixels[y * (surface->pitch / 4) + x] >> 24;
        // The fill is 10% opaque; anything well above it off the band is a stray stroke.
        if ((d < -slack && alpha > 60) || (d > slack && alpha > 10)) ++stray;
        if (std::abs(d) < kHalf && alpha > 60) ++inked;
      }
    }
    SDL_FreeSurface(surface);
    EXPECT_EQ(stray, 0) << "at height " << height;
    EXPECT_GT(inked, 0) << "at height " << height;
  }
}
