/*
 * Picks a font file that can show Chinese text. A readable path given by the caller wins;
 * otherwise fontconfig is asked for a simplified Chinese sans-serif face, and the result stays
 * empty, with a warning, when none fits.
 */
#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

#include "platform/core/Log.h"

namespace fr::sdl {

FontFace LocateFont(const std::string& override) {
  if (!override.empty()) {
    if (std::filesystem::is_regular_file(override)) return FontFace{override, 0};
    Log::Warning("the font {0} cannot be read; looking for a Chinese font instead", override);
  }
  FontFace face;
  if (!FcInit()) return face;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
  // The match expects a pattern that has been through both substitutions, first the
  // configuration's rules, then the defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (match) {
    FcChar8* file = nullptr;
    FcCharSet* chars = nullptr;
    int index = 0;
    // Fontconfig returns its nearest font even when it lacks the language, so the character set is
    // checked for a Han character.
    const bool han = FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0x4E2D);
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && han) {
      // The string belongs to the match, so it is copied before the match is destroyed.
      face.file = reinterpret_cast<const char*>(file);
      if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcFini();  // the answer is copied out; fontconfig's caches can go
  if (face.file.empty()) {
    Log::Warning("no font with Chinese characters was found (install fonts-wqy-microhei, or pass --font FILE); texts are not drawn");
  }
  return face;
}

}  // namespace fr::sdl
