/*
 * Plays the shipped battle through simulated clicks and drags and checks which refusal message the
 * banner shows, where it stands and how it fades. One test runs a table of actions, reloading the
 * battle before each, and compares the visible text afterwards. The other keeps a single battle
 * and follows two successive messages through their display time. Both read the banner through the
 * scene's object paths, so renaming those objects in content breaks the helpers here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/BattleFixture.h"
#include "board/planting/PlantingSystem.h"
#include "board/sun/SunValueManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "presentation/popups/MessageBanner.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

// The shipped battle's banner, read as the player sees it: shown or not, and its text.
class MessageBannerTest : public BattleFixture {
 protected:
  // The base fixture has to load the battle first, since Rich writes to the sun manager's
  // instance.
  void SetUp() override {
    BattleFixture::SetUp();
    Rich();
  }
  // Rebuilds the battle from content so that plants, bench and banner left by one case cannot
  // affect the next. The sun has to be set again because the manager belongs to the new battle.
  void Reload() {
    Restart(FIVEROWS_CONTENT_DIR);
    ASSERT_TRUE(engine().LoadSceneNow("Battle"));
    Step(2);
    Rich();
  }
  static void Rich() { SunValueManager::Instance()->totalValue = 100; }
  // The box is inactive while no message shows, so it is reached through its parent's transform,
  // which also finds inactive children.
  static GameObject* Box() { return GameObject::Find("/HUD/MessageBanner")->transform()->Find("Box")->gameObject(); }
  // The text showing, or "" when the banner is hidden.
  static std::string Shown() {
    GameObject* box = Box();
    return box->activeSelf() ? box->transform()->Find("Text")->GetComponent<Text>()->text : std::string();
  }
  // Plants of eight different kinds on the bench, so none of them merge.
  void FillBench() {
    const char* codes[] = {"1001", "1002", "1003", "1004", "1005", "2001", "2002", "2003"};
    for (int i = 0; i < 8; ++i) {
      // Bench places are numbered from 1 while i starts at 0: i = 0 puts "plants/1001_1" on
      // "/Bench/Bench 1", and i = 7 puts "plants/2003_1" on "/Bench/Bench 8".
      Transform* place = GameObject::Find("/Bench/Bench " + std::to_string(i + 1))->transform();
      Instantiate(Resources::Load<GameObject>(std::string("plants/") + codes[i] + "_1"), place->position(), 0.0f, place);
    }
    Step();
  }
  // Opens the supply panel as the taco does and presses "领取" once the draw is shown.
  void CollectFromTheSupplyPanel() {
    ZombieSpawner::Instance()->shopUI->SetActive(true);
    // The click below is at fixed screen coordinates, so the button has to be in place by then;
    // this wait gives the draw time to appear.
    AdvanceSeconds(0.6);
    Click({1260, 600});
  }
};

// Successes are in the table beside the refusals, with an empty expected text, so a banner that
// appeared on every action would fail too.
TEST_F(MessageBannerTest, EachRefusalShowsItsMessageAndASuccessShowsNone) {
  struct Case {
    const char* what;
    std::function<void()> act;
    std::string shown;
  };
  const Case cases[] = {
      {"a card bought on a full bench",
       [&] {
         FillBench();
         StockShopWith("cards/3001");
         Click(ScreenOf("/Shop/I(1)"));
       },
       "备战席已满"},
      {"a card bought on a free bench", [&] { ASSERT_TRUE(Plant("cards/1001", "/Field/Field 1-1")); }, ""},
      {"a fourth kind at level 3",
       [&] {
         Plant("cards/1001", "/Field/Field 1-1");
         Plant("cards/1002", "/Field/Field 2-1");
         Plant("cards/1003", "/Field/Field 3-1");
         // The first three kinds must pass silently, which ties the message to the fourth
         // planting.
         ASSERT_TRUE(Box()->activeSelf() == false);
         Plant("cards/1004", "/Field/Field 4-1");
       },
       "场上植物种类已达上限（升级可种更多种类）"},
      {"a third kind, and a second of a kind at the limit",
       [&] {
         Plant("cards/1001", "/Field/Field 1-1");
         Plant("cards/1002", "/Field/Field 2-1");
         Plant("cards/1003", "/Field/Field 3-1");
         // This is a fourth plant but not a fourth kind, since 1001 already stands in row 1, so
         // the limit of three kinds does not refuse it.
         Plant("cards/1001", "/Field/Field 4-1");
       },
       ""},
      {"a sixth pea shooter",
       [&] {
         // Fills column 1 with five plants of one kind, from "/Field/Field 1-1" to "/Field/Field
         // 5-1"; the planting after the loop is the sixth.
         for (int row = 1; row <= 5; ++row) Plant("cards/1001", "/Field/Field " + std::to_string(row) + "-1");
         Plant("cards/1001", "/Field/Field 1-2");
       },
       "同种植物最多五株"},
      {"drawn plants on a full bench",
       [&] {
         FillBench();
         CollectFromTheSupplyPanel();
       },
       "备战席已满，部分植物留在面板中"},
      {"drawn plants on a free bench", [&] { CollectFromTheSupplyPanel(); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reload();
    ASSERT_EQ(Shown(), "");
    c.act();
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(MessageBannerTest, TheMessageShowsAboveThePointerFadesAndANewOneReplacesIt) {
  FillBench();
  const Vector2 card = ScreenOf("/Shop/I(3)");
  Click(card);
  ASSERT_EQ(Shown(), "备战席已满");
  const auto* rect = Box()->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, card.x);
  // The click position counts y from the top of a 1080 high screen and the anchored position from
  // the bottom. A click at y = 900 is at 180 in the overlay, and the banner has to be higher than
  // that.
  EXPECT_GT(rect->anchoredPosition().y, 1080.0f - card.y) << "above the pointer (the overlay counts y upwards)";
  const auto* label = Box()->transform()->Find("Text")->GetComponent<Text>();
  // The label's own alpha is the reference for full strength, so the test does not assume that it
  // is 1.
  const float own = label->color.a;

  // Real time: a paused game fades it all the same.
  Time::SetTimeScale(0.0f);
  // Converts seconds to whole frames; the cast drops any fraction.
  Step(static_cast<int>(0.5 / kFrame));
  EXPECT_FLOAT_EQ(label->color.a, own) << "fully shown for most of its time";
  // Three different kinds use up the limit at this level, so the fourth drag below is the one
  // refused. Its cell is in column 5, which gives the banner a new x position to move to.
  Drag(ScreenOf("/Bench/Bench 1"), ScreenOf("/Field/Field 1-1"));
  Drag(ScreenOf("/Bench/Bench 2"), ScreenOf("/Field/Field 2-1"));
  Drag(ScreenOf("/Bench/Bench 3"), ScreenOf("/Field/Field 3-1"));
  Drag(ScreenOf("/Bench/Bench 4"), ScreenOf("/Field/Field 4-5"));
  ASSERT_EQ(Shown(), "场上植物种类已达上限（升级可种更多种类）") << "the newer message replaces the older";
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, ScreenOf("/Field/Field 4-5").x) << "and stands where the pointer is now";
  EXPECT_FLOAT_EQ(label->color.a, own) << "at full strength again";
  // After 1.2 seconds the message is partly faded, and the further 0.4 seconds below, 1.6 in
  // total, bring it to hidden. The count starts with the second message, not the first.
  Step(static_cast<int>(1.2 / kFrame));
  EXPECT_GT(label->color.a, 0.0f);
  EXPECT_LT(label->color.a, own) << "fading at the end";
  Step(static_cast<int>(0.4 / kFrame));
  EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace fr::test
