#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/content/ContentHash.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Graphic.h"
#include "presentation/history/ContinueSlot.h"
#include "presentation/menus/ContinueButton.h"
#include "shared/BattleEvents.h"
#include "shared/events/ContinueRequested.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

// The shipped menu over a config folder that keeps `kept` to continue (or nothing).
class ContinueButtonTest : public EngineFixture {
 protected:
  void Open(const std::optional<RunRecord>& kept) {
    Restart(FIVEROWS_CONTENT_DIR);
    if (kept) {
      ASSERT_TRUE(ContinueSlot(configDir()).Keep(*kept, {"2-3", "battle"}));
    }
    ASSERT_TRUE(engine().LoadSceneNow("Menu"));
    BattleEvents::Current().Subscribe<ContinueRequested>(nullptr,
                                                         [this](const ContinueRequested& e) { asked.push_back(e.record.ToJson()); });
    button = GameObject::Find("/Menu/Continue");  // found while active: it hides itself when nothing is kept
    message = GameObject::Find("/Menu/ContinueMessage");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(message, nullptr);
    Step();
  }
  // A record this game and content made, as the continue slot would keep it.
  RunRecord Made() {
    RunRecord r;
    r.game = engine().config().game;
    r.content = ContentHash(FIVEROWS_CONTENT_DIR);
    r.scene = "Battle";
    r.AddStep(0.02);
    return r;
  }
  const Text* Message() const { return message->GetComponent<Text>(); }

  GameObject* button = nullptr;
  GameObject* message = nullptr;
  std::vector<std::string> asked;
};

TEST_F(ContinueButtonTest, OnlyAKeptRunIsOfferedWithItsWave) {
  Open(std::nullopt);
  EXPECT_FALSE(button->activeSelf());
  Open(Made());
  EXPECT_TRUE(button->activeSelf());
  EXPECT_EQ(button->GetComponentInChildren<Text>()->text, "继续游戏 2-3");
  EXPECT_FALSE(Message()->gameObject()->activeSelf());
}

TEST_F(ContinueButtonTest, AClickAsksToContinueTheKeptRunItself) {
  const RunRecord made = Made();
  Open(made);
  button->GetComponent<ContinueButton>()->Continue();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], made.ToJson());
  EXPECT_TRUE(ContinueSlot(configDir()).Peek().has_value());  // kept until the battle ends
}

TEST_F(ContinueButtonTest, ARunThatCannotContinueHereGivesWayToWhy) {
  RunRecord other = Made();
  other.game = "0.0.1";
  Open(other);
  button->GetComponent<ContinueButton>()->Continue();
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(button->activeSelf());
  EXPECT_TRUE(Message()->gameObject()->activeSelf());
  EXPECT_EQ(Message()->text, "上一局由另一版本的游戏记录，无法继续");
  EXPECT_FALSE(ContinueSlot(configDir()).Peek().has_value());  // moved aside, not offered again
}

}  // namespace
}  // namespace fr::test
