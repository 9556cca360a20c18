/*
 * Checks the lookup that takes a Chinese string as the key and gives the string of the language in
 * use, with the Chinese itself as the fallback. The tests switch language with Use, compare what
 * Show returns and count warnings in the captured log. The language is held by Texts and not by
 * the fixture, so it outlives a test unless it is set back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/Texts.h"
#include "platform/core/Log.h"

namespace fr::test {
namespace {

// A content folder with one language file, and Chinese shown again afterwards.
class TextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder / "texts");
    std::ofstream(folder / "texts" / "xx.json") << R"({
      "开始游戏": "Start",
      "阶段: {0}": "Stage: {0}",
      "无尽-{0}": "Endless-{0}",
      "{0} 秒后到来": "in {0} s",
      "{0}击败{1}": "{1} beaten by {0}",
      "绿叶": "Leaf",
      "射手": "Shooter",
      "用<color=#c77700>阳光</color>买": "buy with <color=#c77700>sun</color>",
      "数字": 3
    })";
  }
  void TearDown() override {
    // Without this, a test that ended in xx would hand that language to the next one in the same
    // process.
    Texts::Use(Texts::kChinese, folder);
    std::filesystem::remove_all(folder);
  }

  // The process id keeps test processes running at the same time out of each other's folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("fiverows-texts-" + std::to_string(::getpid()));
  LogCapture log;
};

TEST_F(TextsTest, ShowsEachTextInTheLanguageInUse) {
  ASSERT_TRUE(Texts::Use("xx", folder));
  EXPECT_EQ(Texts::language(), "xx");
  // The third case goes through two keys: "阶段: {0}" takes "无尽-4" as its part, which "无尽-{0}" turns
  // into "Endless-4".
  const std::pair<const char*, const char*> cases[] = {
      {"开始游戏", "Start"},
      {"阶段: 2-3", "Stage: 2-3"},
      {"阶段: 无尽-4", "Stage: Endless-4"},  // a placeholder's part is shown in the language too
      {"12 秒后到来", "in 12 s"},
      {"射手击败绿叶", "Leaf beaten by Shooter"},  // placeholders in another order
      {"开始游戏\n绿叶", "Start\nLeaf"},           // line by line
      {"绿叶 射手", "Leaf Shooter"},               // each run of Chinese when the whole is no key
      {"绿叶×2 射手★3", "Leaf×2 Shooter★3"},
      {"用<color=#c77700>阳光</color>买", "buy with <color=#c77700>sun</color>"},
      {"Lv. 3", "Lv. 3"},
      {"", ""},
  };
  for (const auto& [chinese, shown] : cases) EXPECT_EQ(Texts::Show(chinese), shown) << chinese;
  // "Lv. 3" and the empty text have no entry either, yet they do not count as missing.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(TextsTest, AMissingTextIsShownInChineseWithOneWarningNamingIt) {
  ASSERT_TRUE(Texts::Use("xx", folder));
  EXPECT_EQ(Texts::Show("金钱"), "金钱");
  EXPECT_EQ(Texts::Show("绿叶 金钱"), "Leaf 金钱");
  EXPECT_EQ(Texts::Show("阶段: 金钱"), "Stage: 金钱");
  EXPECT_EQ(Texts::Show("数字"), "数字");  // a value that is no text is none
  // 金钱 is met three times, alone, in a run and as a placeholder's part, but warns once; 数字 gives
  // the second warning.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no xx text for \"金钱\"; it is shown in Chinese"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no xx text for \"数字\"; it is shown in Chinese"));
}

TEST_F(TextsTest, ChineseIsShownByteForByteBeforeAndAfterAnotherLanguage) {
  const char* texts[] = {"开始游戏", "阶段: 无尽-4", "绿叶 射手", "用<color=#c77700>阳光</color>买", "金钱"};
  for (const char* text : texts) EXPECT_EQ(Texts::Show(text), text);
  ASSERT_TRUE(Texts::Use("xx", folder));
  EXPECT_EQ(Texts::Show("开始游戏"), "Start");
  ASSERT_TRUE(Texts::Use(Texts::kChinese, folder));
  EXPECT_EQ(Texts::language(), Texts::kChinese);
  for (const char* text : texts) EXPECT_EQ(Texts::Show(text), text);
}

TEST_F(TextsTest, ALanguageWithoutAReadableFileLeavesChinese) {
  std::ofstream(folder / "texts" / "bad.json") << R"({"开始游戏": )";
  std::ofstream(folder / "outside.json") << R"({"开始游戏": "Start"})";
  for (const char* language : {"bad", "none", "../outside", "texts/xx", ""}) {
    // Each round starts from xx again, so the Chinese seen below comes from the failed call and
    // not from the round before.
    ASSERT_TRUE(Texts::Use("xx", folder));
    EXPECT_FALSE(Texts::Use(language, folder)) << language;
    EXPECT_EQ(Texts::language(), Texts::kChinese);
    EXPECT_EQ(Texts::Show("开始游戏"), "开始游戏");
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 5);
}

}  // namespace
}  // namespace fr::test
