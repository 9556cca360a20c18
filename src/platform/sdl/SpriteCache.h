#pragma once
// Sprite textures for one renderer: each SVG is rasterised once per pixel height it is drawn at (rounded
// up to a step, so a sprite scaling smoothly does not rasterise every frame), and kept while in use.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace fr {
struct Sprite;
}

namespace fr::sdl {

class SpriteCache {
 public:
  explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // Null when the picture cannot be rasterised (reported once).
  SDL_Texture* Get(const Sprite& sprite, float pixelHeight);
  // Drops textures unused for a while; called once a frame.
  void EndFrame();

 private:
  struct Entry {
    SDL_Texture* texture;
    std::uint64_t lastUsed;
  };
  SDL_Renderer* renderer_;
  std::map<std::pair<std::string, int>, Entry> entries_;
  std::map<std::string, bool> failed_;
  std::uint64_t frame_ = 0;
};

}  // namespace fr::sdl
