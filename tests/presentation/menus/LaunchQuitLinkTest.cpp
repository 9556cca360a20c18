/*
 * Tests three menu components: the announcement of the first launch, the quit action and the web
 * link. The announcement depends on the stored HasLaunched setting, so its tests prepare or reread
 * that setting around a Step. Quitting is followed from the request through the engine's shutdown
 * to the settings file on disk. Links are judged by the addresses that reach the test backend.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/content/PlayerSettings.h"
#include "platform/core/World.h"
#include "platform/engine/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "presentation/menus/FirstLaunchAnnouncement.h"
#include "presentation/menus/TiaozhuanWy.h"
#include "presentation/menus/Tuichu.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class FirstLaunchTest : public EngineFixture {
 protected:
  // An announcement holder with its hidden panel, as the template has them.
  GameObject* MakeAnnouncement() {
    GameObject* holder = Make("Announcement");
    GameObject* panel = Make("Panel", holder);
    // The panel starts hidden, so finding it active after a Step proves the component opened it.
    // The component sits on the holder, which stays active meanwhile.
    panel->SetActive(false);
    Add<FirstLaunchAnnouncement>(holder)->announcementPanel.Reset(panel);
    return panel;
  }
};

TEST_F(FirstLaunchTest, ShownOnTheFirstLaunchOnly) {
  GameObject* panel = MakeAnnouncement();
  Step();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(PlayerSettings::GetInt("HasLaunched", 0), 1);
  FindObjectOfType<FirstLaunchAnnouncement>()->CallMethod("OnCloseAnnouncement");
  EXPECT_FALSE(panel->activeSelf());

  // The next run reads the mark from disk, even though this one never quit in order.
  Restart();
  // The restart ends the world the first panel lived in, so a new announcement is built and the
  // old pointer is not used again.
  GameObject* again = MakeAnnouncement();
  Step();
  EXPECT_FALSE(again->activeSelf());
  FindObjectOfType<FirstLaunchAnnouncement>()->CallMethod("ShowAnnouncement");
  EXPECT_TRUE(again->activeSelf()) << "it can still be opened on purpose";
}

TEST_F(FirstLaunchTest, AnyStoredMarkKeepsItHidden) {
  // The key's presence decides, not its value: a stored 0 already counts as launched.
  PlayerSettings::SetInt("HasLaunched", 0);
  GameObject* panel = MakeAnnouncement();
  Step();
  EXPECT_FALSE(panel->activeSelf());
  // The default of 7 tells the outcomes apart: a missing key would give 7 and a mark written by a
  // first launch 1, so 0 means the stored value was left alone.
  EXPECT_EQ(PlayerSettings::GetInt("HasLaunched", 7), 0);
}

// The shipped panel: shown over everything, the dim backdrop takes the clicks, "知道了" closes it.
TEST_F(FirstLaunchTest, TheShippedPanelBlocksClicksUntilClosed) {
  Restart(FIVEROWS_CONTENT_DIR);
  GameObject* behindCanvas = Make("Behind");
  Add<RectTransform>(behindCanvas);
  Add<Canvas>(behindCanvas);
  GameObject* behindObject = Make("WholeScreenButton", behindCanvas);
  auto* rect = Add<RectTransform>(behindObject);
  // Anchors at opposite corners with no size difference stretch the button over its whole canvas,
  // so it lies under the point clicked below.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  Add<Image>(behindObject);
  int behindClicks = 0;
  Add<Button>(behindObject)->onClick.AddListener([&] { ++behindClicks; });

  GameObject* announcement = Instantiate(Resources::Load<GameObject>("ui/Announcement"));
  Step();
  GameObject* panel = announcement->transform()->Find("Panel")->gameObject();
  ASSERT_TRUE(panel->activeSelf());
  Click({80, 80});
  EXPECT_EQ(behindClicks, 0);

  Vector3 corners[4];
  panel->transform()->Find("Box/Close")->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(corners);
  // Corners 0 and 2 are diagonal, so their midpoint is the button's centre. At a height of 300 it
  // becomes a pointer y of 780.
  const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  Click({centre.x, 1080.0f - centre.y});  // overlay pixels have y up, the pointer y down
  EXPECT_FALSE(panel->activeSelf());
  // The same point now reaches the button, which shows that the earlier 0 was the backdrop's doing
  // and not a button that never reacts.
  Click({80, 80});
  EXPECT_EQ(behindClicks, 1);
}

class QuitTest : public EngineFixture {};

TEST_F(QuitTest, QuittingEndsTheLoopInOrderAndWritesTheSettings) {
  auto* quit = Add<Tuichu>(Make("Quit"));
  // Gives the settings an unsaved change for the shutdown to write.
  PlayerSettings::SetFloat("MusicVolume", 0.25f);
  EXPECT_FALSE(Application::isQuitRequested());
  EXPECT_TRUE(quit->CallMethod("OnExitGame"));
  EXPECT_TRUE(Application::isQuitRequested());
  int quitCalls = 0;
  // Subscribing after the request is early enough, because the event comes with the shutdown in
  // the next Step.
  Application::quitting().Subscribe([&] { ++quitCalls; });
  Step();  // the frame ends, then the engine shuts down: this process lives on
  EXPECT_EQ(quitCalls, 1);
  EXPECT_FALSE(engine().settings().dirty());
  std::ifstream file(engine().settings().file());
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("MusicVolume"), std::string::npos);
}

class LinkTest : public EngineFixture {};

TEST_F(LinkTest, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.org/five-rows", true},
      {"http://example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.org/a b", false},
      {"calc.exe", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    GameObject* o = Make("Link");
    auto* button = Add<Button>(o);
    Add<TiaozhuanWy>(o)->url = c.url;
    Step();
    // Drops messages from building the link, so the count below covers this click alone.
    log.Clear();
    // Addresses pile up over the cases, so each is measured against its own start: the second goes
    // from 1 to 2, and the third, refused, stays at 2.
    const std::size_t before = backend.openedUrls().size();
    button->onClick.Invoke();
    ASSERT_EQ(backend.openedUrls().size(), before + (c.opened ? 1 : 0));
    if (c.opened) EXPECT_EQ(backend.openedUrls().back(), c.url);
    else EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "a refused address is reported";
  }
}

TEST_F(LinkTest, WithoutAButtonItWarns) {
  auto* link = Add<TiaozhuanWy>(Make("Link"));
  link->url = "https://example.org";
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "未找到Button组件"));
  EXPECT_TRUE(link->CallMethod("OpenURL")) << "a binding may still open it";
  // Exactly one address: the Step before only warned, and the call by name opened it.
  EXPECT_EQ(backend.openedUrls().size(), 1u);
}

}  // namespace
}  // namespace fr::test
