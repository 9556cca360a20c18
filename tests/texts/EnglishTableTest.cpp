// The English table covers the Chinese one key for key, and each English text keeps what the code and
// the rich text read out of its key: the placeholders and the colour tags.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

namespace fr::test {
namespace {

nlohmann::json Table(const std::string& language) {
  std::ifstream in(std::filesystem::path(FIVEROWS_CONTENT_DIR) / "texts" / (language + ".json"));
  return nlohmann::json::parse(in, nullptr, false);
}

std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) found.insert(it->str());
  return found;
}

const std::regex kPlaceholder(R"(\{\d+\})");
const std::regex kColorTag(R"(</?color(=[^>]*)?>)");

bool HasHan(const std::string& s) {
  for (std::size_t i = 0; i + 2 < s.size(); ++i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    if ((byte(i) & 0xF0) != 0xE0) continue;
    const char32_t c = ((byte(i) & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
    if (c >= 0x4E00 && c <= 0x9FFF) return true;
  }
  return false;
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
    EXPECT_EQ(Matches(text, kPlaceholder), Matches(key, kPlaceholder)) << "\"" << key << "\" -> \"" << text << "\"";
    EXPECT_EQ(Matches(text, kColorTag), Matches(key, kColorTag)) << "\"" << key << "\" -> \"" << text << "\"";
    if (!bilingual.count(key)) {
      EXPECT_FALSE(HasHan(text)) << "\"" << key << "\" -> \"" << text << "\"";
    }
  }
}

}  // namespace
}  // namespace fr::test
