/*
 * Tests how the speed toggles, the pause menu, the pause button and the keys together decide the
 * time scale and whether music plays. The first group builds the controls by hand and drives them
 * through toggles, methods and key taps. The second uses the shipped battle, where an ended battle
 * and a scene reload also affect the speed. In both, a pause sets the scale to 0 without losing
 * the chosen speed, so the tests read the scale before, during and after a pause.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BattleFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Selectable.h"
#include "presentation/menus/GamePause.h"
#include "presentation/menus/MenuController.h"
#include "presentation/settings/GameSpeed.h"
#include "presentation/settings/ZantingJiasu.h"
#include "shared/AudioManager.h"
#include "support/EngineFixture.h"
#include "waves/BattleOutcome.h"

namespace fr::test {
namespace {

// A pause menu with its panel, the speed toggles, and music playing.
class GameSpeedTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The clip is a fixture member because PlayMusic is given its address, and the music goes on
    // playing while the test body runs.
    clip.path = "music";
    clip.length = 100.0f;
    GameObject* controls = Make("Controls");
    panel = Make("Panel", controls);
    panel->SetActive(false);
    menu = Add<MenuController>(controls);
    menu->mainMenuUI.Reset(panel);
    // The pause component acts through the menu controller, so the reference is set before the
    // first Step.
    Add<GamePause>(controls)->MenuController_.Reset(menu);
    speed = Add<ZantingJiasu>(controls);
    slow = Add<Toggle>(Make("Slow", controls));
    fast = Add<Toggle>(Make("Fast", controls));
    speed->pauseToggle.Reset(slow);
    speed->fastForwardToggle.Reset(fast);
    audio = AudioManager::Instance();
    audio->PlayMusic(&clip, 1.0f, true);
    Step();
  }

  AudioClip clip;
  GameObject* panel = nullptr;
  MenuController* menu = nullptr;
  ZantingJiasu* speed = nullptr;
  Toggle* slow = nullptr;
  Toggle* fast = nullptr;
  AudioManager* audio = nullptr;
};

TEST_F(GameSpeedTest, TheTogglesSetTheSpeedAndSlowWinsOverFast) {
  struct Case {
    bool slow, fast;
    float scale;
  };
  // With both toggles on the result is 0.25, the slow speed, not 2.0 or a product of the two.
  // State carries between rows, so both toggles are set before the scale is read.
  for (const Case c : {Case{false, false, 1.0f}, Case{true, false, 0.25f}, Case{false, true, 2.0f}, Case{true, true, 0.25f}}) {
    slow->SetIsOn(c.slow);
    fast->SetIsOn(c.fast);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.scale) << "slow " << c.slow << ", fast " << c.fast;
  }
}

TEST_F(GameSpeedTest, PausingStopsTimeAndMusicAndResumingRestoresTheTogglesSpeed) {
  fast->SetIsOn(true);
  menu->OnMenuButtonClick();
  EXPECT_TRUE(menu->isGamePaused());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(audio->isMusicPaused);
  EXPECT_TRUE(panel->activeSelf());

  // A toggle pressed while paused changes the speed to come, not the pause.
  slow->SetIsOn(true);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  // Slow is off again and fast was left on, so resuming has to arrive at 2.0. A speed remembered
  // at the moment of a toggle press in the pause would give the wrong result here.
  slow->SetIsOn(false);

  menu->OnMenuButtonClick();
  EXPECT_FALSE(menu->isGamePaused());
  EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
  EXPECT_FALSE(audio->isMusicPaused);
  EXPECT_FALSE(panel->activeSelf());
}

// This pause stops time and music as the menu does, but leaves the panel hidden.
TEST_F(GameSpeedTest, ThePauseButtonStopsWithoutTheMenu) {
  menu->OnTogglePauseButtonClick();
  EXPECT_TRUE(menu->isGamePaused());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(audio->isMusicPaused);
  EXPECT_FALSE(panel->activeSelf());
  menu->OnTogglePauseButtonClick();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GameSpeedTest, KeysPauseAndChooseTheSpeedThroughTheToggles) {
  TapKey(KeyCode::Alpha2);
  EXPECT_TRUE(fast->isOn());
  EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
  // Choosing slow by key also clears the fast toggle set by the previous key, so the toggles show
  // a single choice.
  TapKey(KeyCode::Alpha3);
  EXPECT_TRUE(slow->isOn());
  EXPECT_FALSE(fast->isOn());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);

  TapKey(KeyCode::Escape);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  TapKey(KeyCode::Alpha1);  // chosen while paused: applies on resume
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  TapKey(KeyCode::Escape);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

  TapKey(KeyCode::Space);
  EXPECT_TRUE(menu->isGamePaused());
  EXPECT_FALSE(panel->activeSelf());
  TapKey(KeyCode::Space);
  EXPECT_FALSE(menu->isGamePaused());
}

// Escape always reaches the menu, Space holds the game only from outside it, and each hold lets go by its
// own control: closing the menu over a Space pause leaves the game paused.
TEST_F(GameSpeedTest, EachKeySequenceLeavesTheMenuAndThePauseAsItsControlsSay) {
  // Continue stands for the menu's own resume control, which is called as a method because it has
  // no key here.
  enum Press { Esc, Space, Continue };
  struct Case {
    std::vector<Press> presses;
    bool menu, stopped;
  };
  // Two holds are tracked separately. In Space, Esc, Esc the menu opens and closes over a Space
  // hold, so the game stays stopped. In Space, Esc, Space the second Space falls inside the menu
  // and does nothing. In Esc, Space, Esc the Space is likewise ignored, so closing the menu lets
  // the game run.
  const Case cases[] = {
      {{Esc}, true, true},
      {{Esc, Esc}, false, false},
      {{Space}, false, true},
      {{Space, Space}, false, false},
      {{Space, Esc}, true, true},
      {{Space, Esc, Esc}, false, true},
      {{Space, Esc, Continue}, false, true},
      {{Space, Esc, Esc, Space}, false, false},
      {{Space, Esc, Space}, true, true},
      {{Esc, Space}, true, true},
      {{Esc, Space, Esc}, false, false},
      {{Esc, Continue}, false, false},
  };
  for (const Case& c : cases) {
    std::string keys;
    for (const Press p : c.presses) {
      // Builds a readable list of the presses, so that a failure names the sequence and not just a
      // row.
      keys += p == Esc ? "Esc " : p == Space ? "Space " : "继续游戏 ";
      if (p == Continue) {
        menu->ResumeGame();
      } else {
        TapKey(p == Esc ? KeyCode::Escape : KeyCode::Space);
      }
    }
    SCOPED_TRACE(keys);
    EXPECT_EQ(panel->activeSelf(), c.menu);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.stopped ? 0.0f : 1.0f);
    EXPECT_EQ(audio->isMusicPaused, c.stopped);
    EXPECT_EQ(menu->isGamePaused(), c.stopped);
    // Back to running for the next sequence, by the controls themselves.
    if (menu->menuOpen) menu->ResumeGame();
    // The menu has to be closed first, because Space is ignored while it is open and the hold
    // would remain.
    if (menu->heldByPause) TapKey(KeyCode::Space);
    // A sequence that did not get back to running would spoil the rows after it, so the test stops
    // here.
    ASSERT_FLOAT_EQ(Time::timeScale(), 1.0f);
  }
}

// The shipped battle, whose ending stops the game behind a panel.
class BattleSpeedTest : public BattleFixture {
 protected:
  MenuController* Menu() { return GameObject::Find("/PauseMenu")->GetComponent<MenuController>(); }
};

TEST_F(BattleSpeedTest, EscapeOpensThePauseMenuAndTheIndicatorFollows) {
  TapKey(KeyCode::Escape);
  EXPECT_TRUE(GameObject::Find("/PauseMenu/Panel")->activeSelf());
  EXPECT_EQ(GameObject::Find("/HUD/SpeedControls/Speed/Value")->GetComponent<Text>()->text, "暂停");
  TapKey(KeyCode::Escape);
  TapKey(KeyCode::Alpha2);
  EXPECT_EQ(GameObject::Find("/HUD/SpeedControls/Speed/Value")->GetComponent<Text>()->text, "×2");
  TapKey(KeyCode::Alpha3);
  EXPECT_EQ(GameObject::Find("/HUD/SpeedControls/Speed/Value")->GetComponent<Text>()->text, "×0.25");
}

// The keys cover a speed change, opening and closing the menu, taking and releasing a Space hold,
// and a return to normal speed. Each would restart the game if it set the scale without regard to
// the ended battle.
TEST_F(BattleSpeedTest, AnEndedBattleStaysStoppedWhateverThePlayerPresses) {
  BattleOutcome::Instance()->Lose();
  for (KeyCode key : {KeyCode::Alpha2, KeyCode::Escape, KeyCode::Escape, KeyCode::Space, KeyCode::Space, KeyCode::Alpha1}) {
    TapKey(key);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << static_cast<int>(key);
  }
  EXPECT_TRUE(AudioManager::Instance()->isMusicPaused);
}

// Winning sets the scale to 0 as a pause does, and going on has to return to the speed of 2 chosen
// before it, not to 1.
TEST_F(BattleSpeedTest, GoingOnIntoEndlessModeKeepsTheChosenSpeed) {
  TapKey(KeyCode::Alpha2);
  BattleOutcome::Instance()->Win();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  BattleOutcome::Instance()->ContinueEndless();
  EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
}

// The pause state is read through a static function, so it is not tied to one scene's objects. The
// load is made directly, without Restart, to show that loading the battle itself clears both the
// pause and the chosen speed.
TEST_F(BattleSpeedTest, AReloadedBattleRunsAtNormalSpeedAndUnpaused) {
  TapKey(KeyCode::Alpha2);
  TapKey(KeyCode::Escape);
  ASSERT_TRUE(GameSpeed::MenuPaused());
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  Step(2);
  EXPECT_FALSE(GameSpeed::MenuPaused());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  // The panel is hidden, so it is looked up through its parent's transform.
  EXPECT_FALSE(GameObject::Find("/PauseMenu")->transform()->Find("Panel")->gameObject()->activeSelf());
  EXPECT_FALSE(Menu()->isGamePaused());
}

}  // namespace
}  // namespace fr::test
