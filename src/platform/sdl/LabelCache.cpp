/*
 * Lays out rich text and keeps the result as textures. LabelPieces cuts coloured runs into pieces
 * that a line may break between, and Lay picks a font for each piece and gives it a line and an x
 * position. Measure stops there and reports the size, while Get also renders the pieces onto one
 * surface and stores the texture under everything that affects its look. EndFrame advances the
 * frame count by which old labels are dropped.
 */
#include "platform/sdl/LabelCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/content/Texts.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

namespace fr::sdl {
namespace {

// How many frames a label may go unused before EndFrame can drop it.
constexpr std::uint64_t kKeepFrames = 300;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Part of the cache key: colours that round to the same bytes give the same picture and so share a
// label.
std::uint32_t Pack(Color c) {
  return static_cast<std::uint32_t>(Channel(c.r)) << 24 | static_cast<std::uint32_t>(Channel(c.g)) << 16 |
         static_cast<std::uint32_t>(Channel(c.b)) << 8 | Channel(c.a);
}

// Han characters and CJK punctuation: a line may break before and after each.
bool BreaksAround(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0xF900 && c <= 0xFAFF);
}

// Marks a line may not start with, and marks it may not end with.
bool ClosingMark(char32_t c) {
  switch (c) {
    case U'、':
    case U'。':
    case U'，':
    case U'．':
    case U'：':
    case U'；':
    case U'！':
    case U'？':
    case U'）':
    case U'》':
    case U'」':
    case U'』':
    case U'】':
    case U'〉':
    case U'…':
    case U'”':
    case U'’':
      return true;
    default:
      return false;
  }
}

bool OpeningMark(char32_t c) {
  switch (c) {
    case U'（':
    case U'《':
    case U'「':
    case U'『':
    case U'【':
    case U'〈':
    case U'“':
    case U'‘':
      return true;
    default:
      return false;
  }
}

}  // namespace

// A line may break between any two pieces, so whatever must stay together has to be in one piece.
// "你好，world" becomes "你", "好，" and "world", and "（好）" stays whole. A piece has a single colour, so
// marks are joined only to text of their own colour.
std::vector<LabelPiece> LabelPieces(const std::vector<TextRun>& runs) {
  std::vector<LabelPiece> pieces;
  bool glueNext = false;  // the last piece ends with an opening mark: what follows joins it
  auto add = [&](const std::string& text, Color color) {
    LabelPiece* last = pieces.empty() ? nullptr : &pieces.back();
    if (glueNext && last && last->color == color) {
      last->text += text;
    } else {
      pieces.push_back(LabelPiece{text, color});
    }
    glueNext = false;
  };
  for (const TextRun& run : runs) {
    std::string word;
    auto flush = [&] {
      if (!word.empty()) add(word, run.color);
      word.clear();
    };
    for (std::size_t i = 0; i < run.text.size();) {
      char32_t c = 0;
      const std::size_t n = NextCodePoint(run.text, i, c);
      const std::string ch = run.text.substr(i, n);
      i += n;
      LabelPiece* last = pieces.empty() ? nullptr : &pieces.back();
      if (c == '\n') {
        flush();
        pieces.push_back(LabelPiece{"", run.color, true});
        glueNext = false;
      } else if (c == ' ') {
        flush();
        pieces.push_back(LabelPiece{" ", run.color, false, true});
        glueNext = false;
      } else if (ClosingMark(c) && !word.empty()) {
        word += ch;
      } else if (ClosingMark(c) && last && !last->newline && !last->space && last->color == run.color) {
        last->text += ch;
      } else if (OpeningMark(c)) {
        flush();
        add(ch, run.color);
        glueNext = true;
      } else if (BreaksAround(c)) {
        flush();
        add(ch, run.color);
      } else {
        word += ch;
      }
    }
    // The next run may have another colour, so a word ends with its run.
    flush();
  }
  return pieces;
}

// The cache owns its textures and fonts, so it must be destroyed while the SDL renderer and
// SDL_ttf are still up.
LabelCache::~LabelCache() {
  for (auto& [key, entry] : labels_) {
    if (entry.label.texture) SDL_DestroyTexture(entry.label.texture);
  }
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* LabelCache::Font(int pixelSize, bool latin) {
  if (auto it = fonts_.find({pixelSize, latin}); it != fonts_.end()) return it->second;
  // The Latin font is searched for only once, at the first text that needs it.
  if (latin && !latinLocated_) {
    latin_ = LocateLatinFont();
    latinLocated_ = true;
  }
  const FontFace& face = latin ? latin_ : face_;
  TTF_Font* font = face.file.empty() ? nullptr : TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
  if (!font && !face.file.empty()) Log::Error("the font {0} could not be opened: {1}", face.file, TTF_GetError());
  // A null result is stored too, so a font that cannot be opened is tried and logged once per
  // size, not at each label.
  fonts_[{pixelSize, latin}] = font;
  return font;
}

namespace {

// Whether `font` draws every character of `text`.
bool Draws(TTF_Font* font, const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    i += NextCodePoint(text, i, c);
    if (!TTF_GlyphIsProvided32(font, c)) return false;
  }
  return true;
}

}  // namespace

// Places pieces from left to right in pixels and fills `out`; returns false when there is no font
// to measure with.
bool LabelCache::Lay(const std::string& text, int pixelSize, int wrapWidth, Color color, Layout& out) {
  TTF_Font* chinese = Font(pixelSize, false);
  TTF_Font* latin = Texts::language() != Texts::kChinese ? Font(pixelSize, true) : nullptr;
  TTF_Font* first = latin ? latin : chinese;
  if (!first) return false;
  out.pieces = LabelPieces(ParseRichText(text, color));
  int x = 0;
  int line = 0;
  for (std::size_t i = 0; i < out.pieces.size(); ++i) {
    const LabelPiece& p = out.pieces[i];
    if (p.newline) {
      ++line;
      x = 0;
      continue;
    }
    // A piece is never split between fonts: one character missing from the Latin font sends the
    // whole piece to the Chinese one. Without a Chinese font, Latin takes everything.
    TTF_Font* font = latin && (!chinese || Draws(latin, p.text)) ? latin : chinese;
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, p.text.c_str(), &w, &h);
    // With a wrap width of 100, a piece 40 wide at x = 70 would end at 110, so it starts the next
    // line. The x > 0 test lets a piece wider than the limit stand alone on its line instead of
    // leaving an empty one before it.
    if (wrapWidth > 0 && x > 0 && x + w > wrapWidth) {
      ++line;
      x = 0;
      if (p.space) continue;  // a space that would start a line
    }
    out.placed.push_back(Placed{i, font, x, line});
    x += w;
    out.width = std::max(out.width, x);
  }
  // Lines keep the Chinese font's height whatever the language, so every box sized for the Chinese texts
  // holds the same number of lines; a Latin piece sits on the Chinese baseline.
  TTF_Font* lines = chinese ? chinese : first;
  out.skip = TTF_FontLineSkip(lines);
  out.ascent = TTF_FontAscent(lines);
  // A text of newlines alone has no width, but the surface needs at least one pixel.
  out.width = std::max(out.width, 1);
  out.height = out.skip * (line + 1);
  return true;
}

// Uses the same layout and size cap as Get, so the result matches the label that would be drawn.
std::pair<int, int> LabelCache::Measure(const std::string& text, int pixelSize, int wrapWidth) {
  Layout layout;
  if (text.empty() || pixelSize <= 0 || !Lay(text, std::min(pixelSize, 400), wrapWidth, Color{}, layout)) return {0, 0};
  return {layout.width, layout.height};
}

// The texture in the returned label stays the cache's property: callers must not destroy it, nor
// keep it past EndFrame, which may.
Label LabelCache::Get(const std::string& text, int pixelSize, int wrapWidth, Color color) {
  if (text.empty() || pixelSize <= 0) return {};
  pixelSize = std::min(pixelSize, 400);
  // The language is in the key because it decides which fonts are used.
  const auto key = std::make_tuple(text, pixelSize, wrapWidth, Pack(color), Texts::language() != Texts::kChinese);
  if (auto it = labels_.find(key); it != labels_.end()) {
    it->second.lastUsed = frame_;
    return it->second.label;
  }
  Layout layout;
  if (!Lay(text, pixelSize, wrapWidth, color, layout)) return {};
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!canvas) return {};
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
  for (const Placed& p : layout.placed) {
    const LabelPiece& piece = layout.pieces[p.piece];
    if (piece.space) continue;
    const Color c = piece.color;
    const SDL_Color ink{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(p.font, piece.text.c_str(), ink);
    if (!glyphs) continue;
    // Copies the glyphs' alpha as it is. Blending onto the transparent black canvas would darken
    // the soft edges.
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
    SDL_Rect at{p.x, p.line * layout.skip + layout.ascent - TTF_FontAscent(p.font), glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, canvas, &at);
    SDL_FreeSurface(glyphs);
  }
  Label label{SDL_CreateTextureFromSurface(renderer_, canvas), layout.width, layout.height};
  SDL_FreeSurface(canvas);
  if (label.texture) {
    SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(label.texture, SDL_ScaleModeLinear);
  }
  labels_.emplace(key, Entry{label, frame_});
  return label;
}

void LabelCache::EndFrame() {
  ++frame_;
  // Small caches are left alone, which spares the walk. From 512 labels on, one last used in frame
  // 100 goes when the count reaches 401.
  if (labels_.size() < 512) return;
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.label.texture) SDL_DestroyTexture(it->second.label.texture);
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace fr::sdl
