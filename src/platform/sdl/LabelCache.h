#pragma once
// Text as textures: each label (its text, pixel size, wrap width and colour) is laid out and rendered
// once with SDL_ttf and kept while in use. Rich-text colour runs keep their colours; lines break at '\n',
// at spaces, and between any two Han characters when a wrap width is given, but never before a closing
// mark ("。", "，", "）"...) or after an opening one ("（", "《"...).
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Math.h"
#include "platform/sdl/FontLocator.h"
#include "platform/ui/RichText.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace fr::sdl {

struct Label {
  SDL_Texture* texture = nullptr;  // null for an empty label
  int width = 0;
  int height = 0;
};

// What a line may break between: words, Han characters (a closing mark kept with the character before it,
// an opening mark with the one after), spaces and hard line breaks.
struct LabelPiece {
  std::string text;
  Color color;
  bool newline = false;  // a hard break after this piece
  bool space = false;    // a space: may vanish at a line end
};
std::vector<LabelPiece> LabelPieces(const std::vector<TextRun>& runs);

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
