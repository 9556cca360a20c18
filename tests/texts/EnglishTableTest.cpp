// The English table covers the Chinese one key for key, and each English text keeps what the code and
// the rich text read out of its key: the placeholders and the colour tags.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/core/Utf8.h"

namespace fr::test {
namespace {

nlohmann::json Table(const std::string& language) {
  std::ifstream in(std::filesystem::path(FIVEROWS_CONTENT_DIR) / "texts" / (language + ".json"));
  return nlohmann::json::parse(in, nullptr, false);
}

// The "{n}" placeholders in `text`.
std::multiset<std::string> Placeholders(const std::string& text) {
  std::multiset<std::string> found;
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos || close == open + 1) continue;
    const std::string inside = text.substr(open + 1, close - open - 1);
    if (inside.find_first_not_of("0123456789") == std::string::npos) found.insert(text.substr(open, close - open + 1));
  }
  return found;
}

// The "<color...>" and "</color>" tags in `text`.
std::multiset<std::string> ColorTags(const std::string& text) {
  std::multiset<std::string> found;
  for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
    const std::size_t close = text.find('>', open);
    if (close == std::string::npos) break;
    const std::string tag = text.substr(open, close - open + 1);
    if (tag.rfind("<color", 0) == 0 || tag == "</color>") found.insert(tag);
  }
  return found;
}

TEST(EnglishTable, CoversEveryChineseTextAndNoOther) {
  const nlohmann::json zh = Table("zh");
  const nlohmann::json en = Table("en");
  ASSERT_TRUE(zh.is_object());
  ASSERT_TRUE(en.is_object()) << "content/texts/en.json is missing or no JSON object";
  std::string missing, extra;
  for (const auto& [key, where] : zh.items()) {
    if (!en.contains(key)) missing += "\n  \"" + key + "\" (" + where.dump() + ")";
  }
  for (const auto& [key, value] : en.items()) {
    if (!zh.contains(key)) extra += "\n  \"" + key + "\"";
  }
  EXPECT_TRUE(missing.empty()) << "no English for:" << missing;
  EXPECT_TRUE(extra.empty()) << "English for texts the game does not show:" << extra;
}

TEST(EnglishTable, KeepsPlaceholdersAndColoursAndHoldsNoChinese) {
  // The language's own name and the settings label name both languages on purpose.
  const std::set<std::string> bilingual = {"中文", "语言 / Language"};
  const nlohmann::json en = Table("en");
  ASSERT_TRUE(en.is_object());
  for (const auto& [key, value] : en.items()) {
    ASSERT_TRUE(value.is_string()) << key;
    const std::string text = value.get<std::string>();
    EXPECT_FALSE(text.empty()) << key;
    EXPECT_EQ(Placeholders(text), Placeholders(key)) << "\"" << key << "\" -> \"" << text << "\"";
    EXPECT_EQ(ColorTags(text), ColorTags(key)) << "\"" << key << "\" -> \"" << text << "\"";
    if (!bilingual.count(key)) {
      EXPECT_FALSE(HasHan(text)) << "\"" << key << "\" -> \"" << text << "\"";
    }
  }
}

}  // namespace
}  // namespace fr::test
