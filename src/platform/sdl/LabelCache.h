#pragma once
// Text as textures: each label (its text, pixel size, wrap width and colour) is laid out and rendered
// once with SDL_ttf and kept while in use. Rich-text colour runs keep their colours; lines break at '\n',
// at spaces, and between any two Han characters when a wrap width is given.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/core/Math.h"
#include "platform/sdl/FontLocator.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace fr::sdl {

struct Label {
  SDL_Texture* texture = nullptr;  // null for an empty label
  int width = 0;
  int height = 0;
};

class LabelCache {
 public:
  LabelCache(SDL_Renderer* renderer, FontFace face) : renderer_(renderer), face_(std::move(face)) {}
  ~LabelCache();
  LabelCache(const LabelCache&) = delete;
  LabelCache& operator=(const LabelCache&) = delete;

  // `pixelSize` is the line height; `wrapWidth` 0 means no wrapping.
  Label Get(const std::string& text, int pixelSize, int wrapWidth, Color color);
  void EndFrame();

 private:
  TTF_Font* Font(int pixelSize);
  struct Entry {
    Label label;
    std::uint64_t lastUsed;
  };
  SDL_Renderer* renderer_;
  FontFace face_;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, int, std::uint32_t>, Entry> labels_;
  std::uint64_t frame_ = 0;
};

}  // namespace fr::sdl
