#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/content/PlayerSettings.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class SettingsTest : public EngineFixture {
 protected:
  std::filesystem::path file() const { return configDir() / "settings.json"; }
  // A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
  // comparison.
  std::string Read(const std::filesystem::path& p) const {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(SettingsTest, ValuesSurviveARestartAndReadByKind) {
  EXPECT_FALSE(PlayerSettings::HasKey("MusicVolume"));
  // A missing key yields the caller's fallback.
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
  // The second save has to replace an existing file, not just create one.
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
  // The save has cleared the dirty flag, and storing equal values of the same kind must not set it
  // again.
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
  // Save is never called here; the step lets the engine act on the quit, which writes the
  // settings.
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
  // Well-formed JSON, but nested 100000 deep: a parser that calls itself for each bracket could
  // run out of stack.
  const std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  // Four different faults: broken syntax, valid JSON that is not an object, a number beyond the
  // range of a double (about 1.8e308), and extreme nesting.
  const std::vector<std::string> garbages = {"{ not json", "[1, 2, 3]", "{\"ScreenWidth\": 1e400}", deep};
  for (std::size_t i = 0; i < garbages.size(); ++i) {
    const std::string& garbage = garbages[i];
    // The stream is a temporary, so the file is flushed and closed before Restart reads it.
    std::ofstream(file()) << garbage;
    log.Clear();
    Restart();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << garbage.substr(0, 40);
    EXPECT_FALSE(std::filesystem::exists(file()));
    // Each one kept under a name of its own: an earlier bad file is never replaced.
    const std::string aside = i == 0 ? "settings.json.bad" : "settings.json.bad." + std::to_string(i);
    // The four rounds leave settings.json.bad, then .bad.1, .bad.2 and .bad.3, each with its own
    // text unchanged.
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
  // PATH_MAX counts the closing null, hence the -1, and 2 bytes are left spare. With 4096 this
  // gives 4079 for the folder and 4093 for settings.json; ".bad" would need 4097, over the 4095
  // that fit.
  const std::size_t room = PATH_MAX - 1 - std::string("/settings.json").size() - 2;
  while (folder.string().size() + 201 < room) folder /= std::string(200, 'd');
  // Fills the folder path to exactly `room` characters. The loop above stops with at most 200 left
  // to add, which keeps this name under the usual limit of 255 for one path component.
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
  // The path takes up most of the message, so only its last 200 characters are printed on failure.
  EXPECT_NE(message.find("could not be kept aside"), std::string::npos) << message.substr(message.size() - 200);
  EXPECT_EQ(message.find("it was kept as"), std::string::npos);
  // With the rename impossible, the bad file stays where it was.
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
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  const std::string& message = log.entries().back().message;
  EXPECT_NE(message.find("could not be written to " + (blocker / "inner" / "settings.json.tmp").string()), std::string::npos) << message;
  EXPECT_NE(message.find(": Not a directory"), std::string::npos) << message;  // the reason, not only the place
}

// Two instances sharing the config folder save at the same moments: each save lands whole.
TEST_F(SettingsTest, SavesRacingFromTwoStoresAllSucceed) {
  constexpr int kSaves = 300;
  std::atomic<int> failed{0};
  const auto saver = [&](const char* key) {
    SettingsStore store(configDir());
    for (int i = 0; i < kSaves; ++i) {
      store.SetInt(key, i);
      if (!store.Save()) ++failed;
    }
  };
  std::thread a(saver, "A");
  std::thread b(saver, "B");
  a.join();
  b.join();
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  SettingsStore last(configDir());
  last.Load();
  EXPECT_TRUE(last.GetInt("A", -1) == kSaves - 1 || last.GetInt("B", -1) == kSaves - 1);
  for (const auto& entry : std::filesystem::directory_iterator(configDir())) {
    EXPECT_EQ(entry.path().filename().string(), "settings.json");
  }
}

// Only a missing file means "no settings yet": one that is there but cannot be read may still hold the
// player's settings, so it is kept as it is and never saved over.
TEST_F(SettingsTest, AFileThatCannotBeReadIsKeptAndNotSavedOver) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* problem;
  };
  const Case cases[] = {
      {"Folder", [](const fs::path& p) { fs::create_directories(p / "inner"); }, "it is a folder"},
      {"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "it is a FIFO, not a regular file"},
      {"Device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "it is a device, not a regular file"},
      {"Oversize",
       [](const fs::path& p) {
         std::ofstream(p) << R"({"HasLaunched": 1})";
         fs::resize_file(p, 1024 * 1024 + 1);
       },
       "it is larger than 1 MiB"},
      {"LinkLoop",
       [](const fs::path& p) {
         fs::create_symlink("loop", p);
         fs::create_symlink("settings.json", p.parent_path() / "loop");
       },
       "its symbolic links form a loop"},
  };
  for (const Case& c : cases) {
    fs::remove_all(configDir());
    fs::create_directories(configDir());
    c.make(file());
    const fs::file_type before = fs::symlink_status(file()).type();
    std::error_code ec;
    const auto size = fs::is_regular_file(file(), ec) ? fs::file_size(file()) : 0;
    log.Clear();
    Restart();
    ASSERT_EQ(log.Count(LogLevel::Warning), 1) << c.name;
    const std::string& message = log.entries().back().message;
    EXPECT_NE(message.find("(" + std::string(c.problem) + ")"), std::string::npos) << c.name << ": " << message;
    EXPECT_EQ(PlayerSettings::GetInt("HasLaunched", 0), 0) << c.name;
    PlayerSettings::SetInt("HasLaunched", 2);
    Step(120);
    Application::Quit();
    Step();
    EXPECT_EQ(fs::symlink_status(file()).type(), before) << c.name;
    if (before == fs::file_type::regular) {
      EXPECT_EQ(fs::file_size(file()), size) << c.name;
      EXPECT_EQ(Read(file()).substr(0, 18), R"({"HasLaunched": 1})") << c.name;
    }
    EXPECT_FALSE(fs::exists(configDir() / "settings.json.bad")) << c.name;
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.name;
  }
  fs::remove_all(configDir());
  fs::create_directories(configDir());
}

// A save killed between writing and renaming leaves its temporary file; the next start removes those of
// processes that are gone, and leaves those of live ones (another instance may be saving right now).
TEST_F(SettingsTest, TemporaryFilesOfKilledSavesAreRemovedAtStart) {
  namespace fs = std::filesystem;
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const fs::path old = configDir() / "settings.json.tmp";
  const fs::path dead = configDir() / ("settings.json.tmp." + std::to_string(child) + ".4");
  const fs::path live = configDir() / ("settings.json.tmp." + std::to_string(::getppid()) + ".0");
  const fs::path other = configDir() / "settings.json.tmpl";
  for (const fs::path& p : {old, dead, live, other}) std::ofstream(p) << "{\"half\": ";
  Restart();
  EXPECT_FALSE(fs::exists(old));
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(live));
  EXPECT_TRUE(fs::exists(other));
}

// Values of the wrong kind, or out of the kind's range, read as the fallback with one warning each, as
// out-of-range values do.
TEST_F(SettingsTest, ValuesOfTheWrongKindAreReportedAndReadAsTheFallback) {
  struct Case {
    const char* stored;  // the value of "K" in the file
    char kind;           // i, f or s: how it is read
    std::string reads;   // what the read gives, as text
    bool warns;
  };
  const Case cases[] = {
      {R"("NaN")", 'f', "0.5", true}, {"1920.5", 'i', "7", true},
      {"4294969216", 'i', "7", true}, {"-2147483649", 'i', "7", true},
      {"1e39", 'f', "0.5", true},     {"true", 'i', "7", true},
      {"3", 's', "x", true},          {"null", 'f', "0.5", true},
      {"1920", 'i', "1920", false},   {"-2147483648", 'i', "-2147483648", false},
      {"0.25", 'f', "0.25", false},   {"2", 'f', "2", false},
      {R"("a")", 's', "a", false},
  };
  for (const Case& c : cases) {
    std::ofstream(file()) << "{\"K\": " << c.stored << "}";
    SettingsStore store(configDir());
    store.Load();
    log.Clear();
    const auto read = [&] {
      std::ostringstream out;
      if (c.kind == 'i') out << store.GetInt("K", 7);
      if (c.kind == 'f') out << store.GetFloat("K", 0.5f);
      if (c.kind == 's') out << store.GetString("K", "x");
      return out.str();
    };
    EXPECT_EQ(read(), c.reads) << c.stored;
    EXPECT_EQ(read(), c.reads) << c.stored;
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 1 : 0) << c.stored;  // once, however often it is read
  }
}

TEST_F(SettingsTest, AFloatIsWrittenAsItWasRead) {
  std::ofstream(file()) << R"({"MusicVolume": 0.9})";
  SettingsStore store(configDir());
  store.Load();
  store.SetFloat("MusicVolume", store.GetFloat("MusicVolume", 0.5f));
  EXPECT_FALSE(store.dirty());
  store.SetFloat("SoundVolume", 0.7f);
  ASSERT_TRUE(store.Save());
  const std::string text = Read(file());
  EXPECT_NE(text.find("\"MusicVolume\": 0.9,\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"SoundVolume\": 0.7\n"), std::string::npos) << text;
  store.Load();
  EXPECT_EQ(store.GetFloat("SoundVolume", 0.0f), 0.7f);
}

// Objects keep key order, so a key is found by a linear search: a huge object is refused, not parsed in
// quadratic time.
TEST_F(SettingsTest, AFileWithAHugeObjectIsKeptAside) {
  std::string text = "{";
  for (int i = 0; i < 80000; ++i) text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": 1";
  std::ofstream(file()) << text << "}";
  log.Clear();
  Restart();
  ASSERT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_NE(log.entries().back().message.find("an object in it holds more than 1024 keys"), std::string::npos);
  EXPECT_EQ(Read(configDir() / "settings.json.bad").size(), text.size() + 1);
  EXPECT_FALSE(PlayerSettings::HasKey("k0"));
}

}  // namespace
}  // namespace fr::test
