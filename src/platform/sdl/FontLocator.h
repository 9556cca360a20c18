#pragma once
// Finds the fonts for the game's texts through fontconfig: the Chinese one (a font that covers Han
// characters, unless one is given by path) and the one for English.
#include <string>

namespace fr::sdl {

struct FontFace {
  std::string file;
  int index = 0;  // the face inside a collection (.ttc)
};

// `override` (a path) wins when it names a readable file; an empty file means nothing usable was found.
FontFace LocateFont(const std::string& override);
// The font for English texts: Open Sans (fonts-open-sans), else what fontconfig gives for Latin sans-serif
// text. Texts it has no glyphs for are drawn with the Chinese font. Empty when none was found.
FontFace LocateLatinFont();

}  // namespace fr::sdl
