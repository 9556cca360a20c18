#pragma once
// Finds the font for the game's Chinese texts through fontconfig (a font that covers Han characters),
// unless one is given by path.
#include <string>

namespace fr::sdl {

struct FontFace {
  std::string file;
  int index = 0;  // the face inside a collection (.ttc)
};

// `override` (a path) wins when it names a readable file; an empty file means nothing usable was found.
FontFace LocateFont(const std::string& override);

}  // namespace fr::sdl
