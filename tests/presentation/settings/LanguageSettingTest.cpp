/*
 * Switches the language in the shipped menu with the settings panel open and compares the texts
 * actually drawn before and after. The panel's component stores the choice in the player settings
 * and changes the current language, and the draw list shows the effect on the next frame. Stored
 * values are also applied without the panel's buttons, including one that is not accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/PlayerSettings.h"
#include "platform/content/Resources.h"
#include "platform/content/Texts.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Graphic.h"
#include "presentation/settings/LanguageSetting.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

// The shipped menu with the shipped settings panel open over it.
class LanguageSettingTest : public EngineFixture {
 protected:
  void SetUp() override {
    Restart(FIVEROWS_CONTENT_DIR);
    ASSERT_TRUE(engine().LoadSceneNow("Menu"));
    GameObject* panel = Instantiate(Resources::Load<GameObject>("ui/SettingsPanel"));
    ASSERT_NE(panel, nullptr);
    setting = panel->GetComponent<LanguageSetting>();
    ASSERT_NE(setting, nullptr);
    Step();
  }
  // The current language is global state that outlives the fixture, so it is put back to Chinese;
  // otherwise a following test could start in English.
  void TearDown() override { Texts::Use(Texts::kChinese, FIVEROWS_CONTENT_DIR); }

  // Steps one frame before collecting, so that a language change just made is in the draw list.
  // The texts come back in drawing order, which the tests rely on to compare two calls entry by
  // entry.
  std::vector<std::string> DrawnTexts() {
    Step();
    std::vector<std::string> texts;
    for (const DrawItem& item : engine().graphics().BuildDrawList()) {
      if (item.kind == DrawItem::Kind::Text) texts.push_back(item.text);
    }
    return texts;
  }

  LanguageSetting* setting = nullptr;
};

TEST_F(LanguageSettingTest, EnglishShowsAtOnceAndChineseComesBackByteForByte) {
  const std::vector<std::string> chinese = DrawnTexts();
  ASSERT_FALSE(chinese.empty());
  setting->UseEnglish();
  EXPECT_EQ(PlayerSettings::GetString(Texts::kSetting), "en");
  EXPECT_EQ(Texts::language(), "en");
  const std::vector<std::string> english = DrawnTexts();
  ASSERT_EQ(english.size(), chinese.size());
  // Each drawn text must equal the translation of the Chinese one at the same index; the size
  // check above keeps the index in range.
  for (std::size_t i = 0; i < chinese.size(); ++i) EXPECT_EQ(english[i], Texts::Show(chinese[i]));
  EXPECT_NE(english, chinese);
  EXPECT_NE(std::find(english.begin(), english.end(), Texts::Show("开始游戏")), english.end());
  EXPECT_LT(setting->chineseButton->color.r, setting->englishButton->color.r);  // the chosen one is lit

  // Going back must give the very same list as at the start, which shows that the scene's source
  // texts were not overwritten by the translation.
  setting->UseChinese();
  EXPECT_EQ(PlayerSettings::GetString(Texts::kSetting), "zh");
  EXPECT_EQ(DrawnTexts(), chinese);
  EXPECT_GT(setting->chineseButton->color.r, setting->englishButton->color.r);
}

TEST_F(LanguageSettingTest, TheStoredLanguageIsShownFromTheStart) {
  PlayerSettings::SetString(Texts::kSetting, "en");
  LanguageSetting::ApplyStored();
  EXPECT_EQ(Texts::language(), "en");
  PlayerSettings::SetString(Texts::kSetting, "../texts/en");  // a hand-edited file: no path is followed
  // The unknown value is dropped in favour of Chinese, not left at the English set just before.
  LanguageSetting::ApplyStored();
  EXPECT_EQ(Texts::language(), Texts::kChinese);
}

}  // namespace
}  // namespace fr::test
