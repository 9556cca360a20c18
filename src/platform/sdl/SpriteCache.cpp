/*
 * Loads SVG files as textures on demand and hands the same texture back while the file and the
 * rounded height match. Get stamps an entry with the current frame count, and EndFrame advances
 * that count and evicts by the stamps. The cache owns the textures, so a caller must not destroy
 * one.
 */
#include "platform/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/content/Asset.h"
#include "platform/core/Log.h"

namespace fr::sdl {
namespace {

constexpr int kStep = 16;
constexpr int kMaxHeight = 2048;
constexpr std::uint64_t kKeepFrames = 600;

}  // namespace

SpriteCache::~SpriteCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SpriteCache::Get(const Sprite& sprite, float pixelHeight) {
  // Rounds up to a multiple of 16, so 33 pixels gives 48 and the texture is shrunk when drawn, not
  // enlarged.
  const int height = std::clamp(static_cast<int>(std::ceil(pixelHeight / kStep)) * kStep, kStep, kMaxHeight);
  const auto key = std::make_pair(sprite.file, height);
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  // A failure at one height blocks the file at every height not already cached.
  if (failed_.count(sprite.file)) return nullptr;
  const float aspect = sprite.size.y > 0 ? sprite.size.x / sprite.size.y : 1.0f;
  const int width = std::clamp(static_cast<int>(std::lround(height * aspect)), 1, kMaxHeight * 4);
  SDL_RWops* file = SDL_RWFromFile(sprite.file.c_str(), "rb");
  SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, width, height) : nullptr;
  if (file) SDL_RWclose(file);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    failed_[sprite.file] = true;
    Log::Error("the sprite {0} could not be drawn: {1}", sprite.file, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  entries_.emplace(key, Entry{texture, frame_});
  return texture;
}

void SpriteCache::EndFrame() {
  ++frame_;
  // Below 256 entries nothing is evicted, however old.
  if (entries_.size() < 256) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace fr::sdl
