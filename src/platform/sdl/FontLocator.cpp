#include "platform/sdl/FontLocator.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace fr::sdl {

namespace {

// Why SDL_ttf cannot open the file as a font; empty when it can. Tried once here, so that a file that is
// no font falls back like a missing one instead of failing at every text size later.
std::string OpenProblem(const std::string& file) {
  const bool started = TTF_WasInit() == 0;
  if (started && TTF_Init() != 0) return TTF_GetError();
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), 16, 0);
  const std::string problem = font ? "" : TTF_GetError();
  if (font) TTF_CloseFont(font);
  if (started) TTF_Quit();
  return problem;
}

// fontconfig's best match for `pattern` when it has the character `probe`; empty otherwise.
FontFace Match(const char* pattern, FcChar32 probe) {
  FontFace face;
  if (!FcInit()) return face;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  if (match) {
    FcChar8* file = nullptr;
    FcCharSet* chars = nullptr;
    int index = 0;
    const bool covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, probe);
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && covers) {
      face.file = reinterpret_cast<const char*>(file);
      if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(wanted);
  FcFini();  // the answer is copied out; fontconfig's caches can go
  return face;
}

}  // namespace

FontFace LocateLatinFont() {
  FontFace face = Match("Open Sans:lang=en", 'A');
  if (face.file.empty())
    Log::Warning("no font for English texts was found (install fonts-open-sans); they are drawn with the Chinese font");
  return face;
}

FontFace LocateFont(const std::string& override) {
  if (!override.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(override, ec)) {
      Log::Warning("the font {0} cannot be read; looking for a Chinese font instead", override);
    } else if (const std::string problem = OpenProblem(override); !problem.empty()) {
      Log::Warning("the font {0} cannot be used ({1}); looking for a Chinese font instead", override, problem);
    } else {
      return FontFace{override, 0};
    }
  }
  const FontFace face = Match("sans-serif:lang=zh-cn", 0x4E2D);
  if (face.file.empty()) {
    Log::Warning("no font with Chinese characters was found (install fonts-wqy-microhei, or pass --font FILE); texts are not drawn");
  }
  return face;
}

}  // namespace fr::sdl
