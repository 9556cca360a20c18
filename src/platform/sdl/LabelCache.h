#pragma once
// Text as textures: each label (its text, pixel size, wrap width and colour) is laid out and rendered
// once with SDL_ttf and kept while in use. Chinese texts use the Chinese font; while another language is
// shown, each piece uses the Latin font where it has the piece's glyphs and the Chinese font elsewhere. Rich-text colour runs keep their
// colours; lines break at '\n', at spaces, and between any two Han characters when a wrap width is given, but never before a closing mark
// ("。", "，", "）"...) or after an opening one ("（", "《"...).
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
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
  // The size Get's label would have, without drawing it; 0 x 0 when there is no font.
  std::pair<int, int> Measure(const std::string& text, int pixelSize, int wrapWidth);
  void EndFrame();

 private:
  struct Placed {
    std::size_t piece;
    TTF_Font* font;
    int x;
    int line;
  };
  struct Layout {
    std::vector<LabelPiece> pieces;
    std::vector<Placed> placed;
    int width = 0;
    int height = 0;
    int skip = 0;
    int ascent = 0;  // of the font whose lines these are
  };
  // False when there is no font for it.
  bool Lay(const std::string& text, int pixelSize, int wrapWidth, Color color, Layout& out);
  TTF_Font* Font(int pixelSize, bool latin);
  struct Entry {
    Label label;
    std::uint64_t lastUsed;
  };
  SDL_Renderer* renderer_;
  FontFace face_;
  FontFace latin_;
  bool latinLocated_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;  // by pixel size and whether Latin
  std::map<std::tuple<std::string, int, int, std::uint32_t, bool>, Entry> labels_;
  std::uint64_t frame_ = 0;
};

}  // namespace fr::sdl
