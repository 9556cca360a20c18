/*
 * Tests the settings controls for volume, screen size and mode, and vertical sync against the
 * stored player settings and the simulated display and audio. Stored values have to be in place
 * before a control is built, as the frame run by the build helper is where the control reads and
 * applies them. After that, changes to a slider, toggle or list must reach both the device and the
 * store. Restarting the engine in the middle of a test shows what survives between runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/content/PlayerSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "presentation/settings/Qpqh.h"
#include "presentation/settings/ResolutionManager.h"
#include "presentation/settings/VSyncSetting.h"
#include "presentation/settings/VolumeController.h"
#include "shared/AudioManager.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class VolumeControllerTest : public EngineFixture {
 protected:
  // The sliders are connected before the Step, in which the component reads the stored volumes,
  // sets the sliders and applies the values. Calling this again after a restart replaces the
  // fixture's slider pointers, which then refer to the new scene.
  VolumeController* MakeSliders() {
    GameObject* panel = Make("Volumes");
    auto* volumes = Add<VolumeController>(panel);
    music = Add<Slider>(Make("Music", panel));
    sound = Add<Slider>(Make("Sound", panel));
    volumes->musicVolumeSlider.Reset(music);
    volumes->soundVolumeSlider.Reset(sound);
    Step();
    return volumes;
  }
  Slider* music = nullptr;
  Slider* sound = nullptr;
};

TEST_F(VolumeControllerTest, StartsAtHalfAndAppliesTheStoredVolumesFromTheFirstFrame) {
  MakeSliders();
  EXPECT_FLOAT_EQ(music->value(), 0.5f);
  EXPECT_FLOAT_EQ(AudioManager::Instance()->musicSource->volume(), 0.5f);

  PlayerSettings::SetFloat("MusicVolume", 0.2f);
  PlayerSettings::SetFloat("SoundVolume", 0.9f);
  // The values are written out explicitly because the restart follows without a shutdown, which is
  // what saves them in the next test.
  PlayerSettings::Save();
  Restart();
  MakeSliders();
  EXPECT_FLOAT_EQ(music->value(), 0.2f);
  EXPECT_FLOAT_EQ(sound->value(), 0.9f);
  EXPECT_FLOAT_EQ(AudioManager::Instance()->musicSource->volume(), 0.2f);
  EXPECT_FLOAT_EQ(AudioManager::Instance()->soundSource->volume(), 0.9f);
}

TEST_F(VolumeControllerTest, AMovedSliderIsHeardAndSurvivesARestart) {
  MakeSliders();
  sound->SetValue(0.3f);
  EXPECT_FLOAT_EQ(AudioManager::Instance()->soundSource->volume(), 0.3f);
  engine().Shutdown();  // as the game ends: it saves
  Restart();
  EXPECT_FLOAT_EQ(PlayerSettings::GetFloat("SoundVolume", -1.0f), 0.3f);
}

// Values outside 0 to 1 go to the nearer end, so 1.7 becomes 1.0 and -0.2 becomes 0.0, and
// infinity becomes 1.0 too. NaN has no nearer end and gives 0.5. The ends themselves are valid and
// cause no warning.
TEST_F(VolumeControllerTest, UnusableVolumesAreClampedOrRefusedWithOneWarningEach) {
  struct Case {
    float given, used;
    bool warned;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  VolumeController* volumes = MakeSliders();
  for (const Case c : {Case{0.3f, 0.3f, false}, Case{0.0f, 0.0f, false}, Case{1.0f, 1.0f, false}, Case{1.7f, 1.0f, true},
                       Case{-0.2f, 0.0f, true}, Case{inf, 1.0f, true}, Case{nan, 0.5f, true}}) {
    // The warning count grows over the rows, so the difference is checked, which also catches a
    // second warning for one value.
    const int warningsBefore = log.Count(LogLevel::Warning);
    volumes->SetMusicVolume(c.given);
    // The default of -1 lies outside the valid range, so a volume that was not stored cannot pass
    // for a stored one.
    EXPECT_FLOAT_EQ(PlayerSettings::GetFloat("MusicVolume", -1.0f), c.used) << c.given;
    EXPECT_FLOAT_EQ(AudioManager::Instance()->musicSource->volume(), c.used) << c.given;
    EXPECT_EQ(log.Count(LogLevel::Warning) - warningsBefore, c.warned ? 1 : 0) << c.given;
  }
}

TEST_F(VolumeControllerTest, AStoredVolumeOutOfRangeIsClampedBeforeItIsUsed) {
  PlayerSettings::SetFloat("MusicVolume", 4.0f);
  MakeSliders();
  EXPECT_FLOAT_EQ(music->value(), 1.0f);
  EXPECT_FLOAT_EQ(AudioManager::Instance()->musicSource->volume(), 1.0f);
  // The out-of-range value is reported once, although it reaches both the slider and the audio
  // source.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

class QpqhTest : public EngineFixture {
 protected:
  Qpqh* MakeSettings() {
    GameObject* panel = Make("Settings");
    auto* settings = Add<Qpqh>(panel);
    toggle = Add<Toggle>(Make("FullScreen", panel));
    list = Add<Dropdown>(Make("Resolution", panel));
    settings->fullScreenToggle.Reset(toggle);
    settings->resolutionDropdown.Reset(list);
    // Starts the list at entry 0, so that any other selection seen after the Step was made by the
    // component.
    list->SetValueWithoutNotify(0);
    Step();
    return settings;
  }
  Toggle* toggle = nullptr;
  Dropdown* list = nullptr;
};

TEST_F(QpqhTest, ListsTheElevenSizesAndStartsFullScreenAt1920x1080) {
  MakeSettings();
  const std::vector<std::string> expected = {"640 x 360",   "854 x 480",   "1024 x 576",  "1280 x 720",  "1366 x 768", "1600 x 900",
                                             "1920 x 1080", "2048 x 1152", "2560 x 1440", "3200 x 1800", "3840 x 2160"};
  EXPECT_EQ(list->options, expected);
  // Entry 6 is "1920 x 1080", counting from 0 in the list above.
  EXPECT_EQ(list->value(), 6);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(backend.display().fullScreen);
  EXPECT_EQ(backend.display().width, 1920);
  EXPECT_EQ(backend.display().height, 1080);
}

// Leaving full screen comes first, so the size chosen next, entry 3 or 1280 x 720, applies to the
// window directly.
TEST_F(QpqhTest, AChosenSizeAndTheWindowModeAreAppliedAndStored) {
  MakeSettings();
  toggle->SetIsOn(false);
  list->SetValue(3);
  EXPECT_FALSE(backend.display().fullScreen);
  EXPECT_EQ(backend.display().width, 1280);
  EXPECT_EQ(backend.display().height, 720);
  EXPECT_EQ(PlayerSettings::GetInt("IsFullScreen", -1), 0);
  EXPECT_EQ(PlayerSettings::GetInt("ScreenWidth"), 1280);
  EXPECT_EQ(PlayerSettings::GetInt("ScreenHeight"), 720);

  // Shutting down saves the settings, and the new engine has to restore the mode, the size and the
  // matching list entry from them.
  engine().Shutdown();
  Restart();
  MakeSettings();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(list->value(), 3);
  EXPECT_FALSE(backend.display().fullScreen);
  EXPECT_EQ(backend.display().width, 1280);
}

// The window ends at the size the list shows whatever the order of the choices: a size chosen in full
// screen waits for the window to leave it.
TEST_F(QpqhTest, TheWindowTakesTheChosenSizeWhenItLeavesFullScreen) {
  struct Choice {
    const char* what;
    bool fullScreen;
    int option;  // -1: the list is left alone
    int windowWidth, windowHeight;
  };
  // The rows run in order and build on each other. Entry 3 chosen in full screen leaves the window
  // at 1920 x 1080, and the next row, which just leaves full screen, brings it to 1280 x 720.
  // Entry 1 waits in the same way: the window stays at 1600 x 900 until the last row makes it 854
  // x 480.
  const Choice choices[] = {{"1280 x 720 chosen in full screen", true, 3, 1920, 1080},
                            {"full screen left", false, -1, 1280, 720},
                            {"1600 x 900 chosen in a window", false, 5, 1600, 900},
                            {"full screen again, then 854 x 480", true, 1, 1600, 900},
                            {"full screen left again", false, -1, 854, 480}};
  MakeSettings();
  for (const Choice& c : choices) {
    SCOPED_TRACE(c.what);
    // The mode is set before the size, so in the fourth row the size is chosen when full screen is
    // already on.
    toggle->SetIsOn(c.fullScreen);
    if (c.option >= 0) list->SetValue(c.option);
    EXPECT_EQ(backend.display().fullScreen, c.fullScreen);
    EXPECT_EQ(backend.windowSize().width, c.windowWidth);
    EXPECT_EQ(backend.windowSize().height, c.windowHeight);
  }
  // A request that changes neither size nor mode leaves the window as the player may have sized it.
  EXPECT_FALSE(DisplaySettings::ResizesWindow(backend.display(), backend.display()));
}

// An unlisted size is still valid: it is applied without a warning, and the list stays at the
// entry it had.
TEST_F(QpqhTest, AStoredSizeNotInTheListSelectsNothingButIsApplied) {
  PlayerSettings::SetInt("ScreenWidth", 1000);
  PlayerSettings::SetInt("ScreenHeight", 700);
  MakeSettings();
  EXPECT_EQ(list->value(), 0);
  EXPECT_EQ(backend.display().width, 1000);
  EXPECT_EQ(backend.display().height, 700);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(QpqhTest, AStoredSizeTheDesktopCannotShowFallsBackWithOneWarning) {
  struct Case {
    int width, height, desktopWidth, desktopHeight, usedWidth, usedHeight;
  };
  // The first two rows store a size with a zero or negative side and fall back to 1920 x 1080. The
  // others store a size larger than the desktop and fall back to the desktop's own size, for
  // example 1920 x 1080 stored on a 1366 x 768 desktop.
  for (const Case c : {Case{0, 1080, 0, 0, 1920, 1080}, Case{1920, -5, 0, 0, 1920, 1080}, Case{2560, 1440, 1920, 1080, 1920, 1080},
                       Case{1920, 1080, 1366, 768, 1366, 768}}) {
    Restart();
    // The desktop is set after the restart and before the controls are built, since the stored
    // size is judged when they are.
    backend.SetDesktop({c.desktopWidth, c.desktopHeight});
    const int warningsBefore = log.Count(LogLevel::Warning);
    PlayerSettings::SetInt("ScreenWidth", c.width);
    PlayerSettings::SetInt("ScreenHeight", c.height);
    MakeSettings();
    EXPECT_EQ(backend.display().width, c.usedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(backend.display().height, c.usedHeight) << c.width << "x" << c.height;
    // The replacement is written back to the store too, so the unusable size does not return on
    // the next start.
    EXPECT_EQ(PlayerSettings::GetInt("ScreenWidth"), c.usedWidth);
    EXPECT_EQ(log.Count(LogLevel::Warning) - warningsBefore, 1) << c.width << "x" << c.height;
  }
}

TEST_F(QpqhTest, AChosenSizeLargerThanTheDesktopIsRefusedAndTheListShowsTheScreen) {
  backend.SetDesktop({1920, 1080});
  MakeSettings();
  // Entry 10 is 3840 x 2160, larger than this desktop. The list has to go back to entry 6, the
  // size actually on screen, and that correction must not add a second warning.
  list->SetValue(10);
  EXPECT_EQ(backend.display().width, 1920);
  EXPECT_EQ(list->value(), 6);
  EXPECT_EQ(PlayerSettings::GetInt("ScreenWidth"), 1920);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// Asking for the instance creates its object when there is none, and a manager added later is
// removed together with its object, leaving the first in place.
TEST_F(QpqhTest, TheResolutionManagerIsMadeOnDemandAndKeptSingle) {
  ResolutionManager* made = ResolutionManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "ResolutionManager");
  EXPECT_EQ(made->supportedResolutions.size(), 11u);
  EXPECT_EQ(ResolutionManager::Instance(), made);
  GameObject* second = Make("Second");
  Add<ResolutionManager>(second);
  Step();
  EXPECT_EQ(GameObject::Find("Second"), nullptr);
  EXPECT_EQ(ResolutionManager::Instance(), made);
}

}  // namespace
}  // namespace fr::test

namespace fr::test {
namespace {

class VSyncSettingTest : public EngineFixture {
 protected:
  // Connects the toggle before the Step, in which the stored value is read, shown on the toggle
  // and applied to the display.
  void MakeToggle() {
    GameObject* panel = Make("Settings");
    auto* setting = Add<VSyncSetting>(panel);
    toggle = Add<Toggle>(Make("VSync", panel));
    setting->toggle.Reset(toggle);
    Step();
  }
  Toggle* toggle = nullptr;
};

TEST_F(VSyncSettingTest, OnByDefaultAndAnUntickedToggleIsAppliedAndKept) {
  // Sync is turned off directly on the display first, so finding it on afterwards shows that the
  // component applied its default.
  backend.ApplyDisplay(DisplaySettings{.vSync = false});
  MakeToggle();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(backend.display().vSync) << "the scene applies the stored value, on when none is stored";
  toggle->SetIsOn(false);
  EXPECT_FALSE(backend.display().vSync);
  // The default of -1 tells a stored 0 apart from no stored value, which would count as on.
  EXPECT_EQ(PlayerSettings::GetInt("VSync", -1), 0);
  engine().Shutdown();
  Restart();
  MakeToggle();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(backend.display().vSync);
}

}  // namespace
}  // namespace fr::test
