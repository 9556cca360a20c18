#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/content/PlayerSettings.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class SettingsTest : public EngineFixture {
 protected:
  std::filesystem::path file() const { return configDir() / "settings.json"; }
  std::string Read(const std::filesystem::path& p) const {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(SettingsTest, ValuesSurviveARestartAndReadByKind) {
  EXPECT_FALSE(PlayerSettings::HasKey("MusicVolume"));
  EXPECT_FLOAT_EQ(PlayerSettings::GetFloat("MusicVolume", 0.5f), 0.5f);
  PlayerSettings::SetFloat("MusicVolume", 0.3f);
  PlayerSettings::SetInt("ScreenWidth", 1280);
  PlayerSettings::SetString("Name", "向日葵");
  PlayerSettings::Save();
  Restart();
  EXPECT_FLOAT_EQ(PlayerSettings::GetFloat("MusicVolume"), 0.3f);
  EXPECT_EQ(PlayerSettings::GetInt("ScreenWidth"), 1280);
  EXPECT_EQ(PlayerSettings::GetString("Name"), "向日葵");
  EXPECT_EQ(PlayerSettings::GetInt("Name", -1), -1);  // stored as another kind: the fallback
  PlayerSettings::DeleteKey("Name");
  EXPECT_FALSE(PlayerSettings::HasKey("Name"));
}

TEST_F(SettingsTest, SavingReplacesTheFileWholeAndLeavesNoTemporary) {
  PlayerSettings::SetInt("HasLaunched", 1);
  PlayerSettings::Save();
  PlayerSettings::SetInt("HasLaunched", 2);
  PlayerSettings::Save();
  EXPECT_FALSE(std::filesystem::exists(configDir() / "settings.json.tmp"));
  EXPECT_NE(Read(file()).find("\"HasLaunched\": 2"), std::string::npos);
}

TEST_F(SettingsTest, WritingWhatIsStoredLeavesTheFileAlone) {
  SettingsStore store(configDir());
  store.SetFloat("MusicVolume", 0.5f);
  store.SetInt("ScreenWidth", 1280);
  ASSERT_TRUE(store.Save());
  store.SetFloat("MusicVolume", 0.5f);
  store.SetInt("ScreenWidth", 1280);
  EXPECT_FALSE(store.dirty());
  store.SetFloat("ScreenWidth", 1280.0f);  // the same number as another kind is a change: it reads differently
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(store.GetInt("ScreenWidth", -1), -1);
}

TEST_F(SettingsTest, QuitFlushesUnsavedSettings) {
  PlayerSettings::SetInt("IsFullScreen", 0);
  Application::Quit();
  Step();
  EXPECT_NE(Read(file()).find("\"IsFullScreen\": 0"), std::string::npos);
}

TEST_F(SettingsTest, AChangeIsWrittenWithinARealSecondWithoutAQuitAndAtMostOnceASecond) {
  engine().clock().SetTimeScale(0.0f);  // a stopped game still saves: the period is real time
  PlayerSettings::SetInt("ScreenWidth", 1280);
  Step();
  EXPECT_NE(Read(file()).find("\"ScreenWidth\": 1280"), std::string::npos);
  EXPECT_FALSE(engine().settings().dirty());
  PlayerSettings::SetInt("ScreenWidth", 1600);
  Step(30);  // half a second after the last write: not yet
  EXPECT_NE(Read(file()).find("\"ScreenWidth\": 1280"), std::string::npos);
  EXPECT_TRUE(engine().settings().dirty());
  Step(30);
  EXPECT_NE(Read(file()).find("\"ScreenWidth\": 1600"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(configDir() / "settings.json.tmp"));
}

TEST_F(SettingsTest, AWriteThatFailedIsTriedAgainAfterAChangeNotEverySecond) {
  std::filesystem::remove_all(configDir());
  std::ofstream(configDir()) << "a file where the folder should be";
  PlayerSettings::SetInt("k", 1);
  Step(300);  // five seconds
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  std::filesystem::remove(configDir());
  PlayerSettings::SetInt("k", 2);
  Step();
  EXPECT_NE(Read(file()).find("\"k\": 2"), std::string::npos);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SettingsTest, AGarbageFileIsKeptAsideOnceAndDefaultsAreUsed) {
  const std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  const std::vector<std::string> garbages = {"{ not json", "[1, 2, 3]", "{\"ScreenWidth\": 1e400}", deep};
  for (std::size_t i = 0; i < garbages.size(); ++i) {
    const std::string& garbage = garbages[i];
    std::ofstream(file()) << garbage;
    log.Clear();
    Restart();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << garbage.substr(0, 40);
    EXPECT_FALSE(std::filesystem::exists(file()));
    // Each one kept under a name of its own: an earlier bad file is never replaced.
    const std::string aside = i == 0 ? "settings.json.bad" : "settings.json.bad." + std::to_string(i);
    EXPECT_EQ(Read(configDir() / aside), garbage) << aside;
    EXPECT_FLOAT_EQ(PlayerSettings::GetFloat("SoundVolume", 0.5f), 0.5f);
    log.Clear();
    Restart();  // nothing left to complain about
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  }
}

TEST_F(SettingsTest, ABadFileThatCannotBeMovedIsReportedSoAndDefaultsAreUsed) {
  // A folder whose path leaves room for "settings.json" but not for the ".bad" name: the rename fails
  // whoever runs the test, root included.
  std::filesystem::path folder = configDir();
  const std::size_t room = PATH_MAX - 1 - std::string("/settings.json").size() - 2;
  while (folder.string().size() + 201 < room) folder /= std::string(200, 'd');
  folder /= std::string(room - folder.string().size() - 1, 'e');
  std::filesystem::create_directories(folder);
  const std::filesystem::path bad = folder / "settings.json";
  ASSERT_LT(bad.string().size(), static_cast<std::size_t>(PATH_MAX));
  std::ofstream(bad) << "{ not json";
  SettingsStore store(folder);
  store.Load();
  EXPECT_EQ(store.GetInt("k", 7), 7);
  ASSERT_EQ(log.Count(LogLevel::Warning), 1);
  const std::string& message = log.entries().back().message;
  EXPECT_NE(message.find("could not be kept aside"), std::string::npos) << message.substr(message.size() - 200);
  EXPECT_EQ(message.find("it was kept as"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(bad));
}

TEST_F(SettingsTest, AnUnwritableFolderReportsAnErrorAndKeepsTheValues) {
  std::filesystem::path blocker = configDir() / "blocked";
  std::ofstream(blocker) << "a file where a folder should be";
  SettingsStore store(blocker / "inner");
  store.SetInt("k", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.GetInt("k", 0), 1);
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace fr::test
