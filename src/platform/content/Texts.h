#pragma once
// The texts a player reads, in the player's language. Chinese is the game's own: its texts stay where they
// are written (content, and literals the code marks with Shown), and content/texts/zh.json lists them.
// Another language is one file beside it, content/texts/<language>.json, an object from each Chinese text
// to its own; a key may hold placeholders ("阶段: {0}"), whose parts are shown in the language too.
// What is drawn goes through Show as it is drawn, so a change of language shows at once and the game's
// state never holds a translated text (the autoplayer and the history read the Chinese). A text missing
// from the file is drawn in Chinese, with one warning naming it.
#include <filesystem>
#include <string>

namespace fr {

// Marks a literal as a text the player reads, for scripts/make-texts; it changes nothing.
constexpr const char* Shown(const char* text) { return text; }

class Texts {
 public:
  static constexpr const char* kSetting = "Language";  // the stored setting: "zh" or "en"
  static constexpr const char* kChinese = "zh";

  // Shows texts in `language` (a code of lowercase letters) from now on, read from
  // `contentDir`/texts/<language>.json; Chinese needs no file. False, with a warning, when it is no code or
  // its file is missing or broken: Chinese is shown then.
  static bool Use(const std::string& language, const std::filesystem::path& contentDir);
  // The language whose texts are shown.
  static const std::string& language();
  // `text` as the player reads it now.
  static std::string Show(const std::string& text);
};

}  // namespace fr
