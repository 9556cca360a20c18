/*
 * Checks the item tooltips against the shipped content: first the table of texts, then how the
 * panel answers the mouse. The fixture restarts the engine on that content, enters the Battle
 * scene and steps once before fetching the UIManager that both tests read. After simulated mouse
 * input the engine is stepped before the panel is checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "equipment/DragAndDropSystem.h"
#include "equipment/Item.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "presentation/UIManager.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class UIManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    Restart(FIVEROWS_CONTENT_DIR);
    ASSERT_TRUE(engine().LoadSceneNow("Battle"));
    Step();
    tooltips = UIManager::Instance();
    ASSERT_NE(tooltips, nullptr);
  }
  UIManager* tooltips = nullptr;
};

// The shipped table holds a tooltip for every shipped item, with the texts as written.
TEST_F(UIManagerTest, EveryShippedItemHasItsTooltip) {
  EXPECT_EQ(tooltips->itemTooltips.size(), 24u);
  std::set<int> shipped;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(FIVEROWS_CONTENT_DIR) / "templates/items")) {
    // The template named Item is skipped, so its id needs no tooltip.
    if (file.path().stem() == "Item") continue;
    // The file's stem is only the load key; the id comes from the component, and the set folds
    // repeated ids into one.
    shipped.insert(Resources::Load<GameObject>("items/" + file.path().stem().string())->GetComponent<Item>()->itemID);
  }
  for (int id : shipped) EXPECT_TRUE(tooltips->itemTooltips.count(id)) << id;
  struct Row {
    int id;
    const char* name;
    const char* description;
    const char* effect;
  };
  const Row rows[] = {
      {101, "追踪纹章", "增加<color=red>10%</color>的暴击率\n增加<color=red>10%</color>的暴击效果", "装备植物加入追踪阵营"},
      {204, "肥料", "增加<color=red>2000</color>生命", ""},
      {299, "金铲铲冠冕", "增加<color=red>33</color>生命<color=red>3</color>攻击力<color=red>3%</color>攻击速度", "最大种类+1"},
      {301, "耀光", "增加<color=red>30%</color>攻速",
       "每有1阳光增加<color=red>1%</color>攻速上限<color=red>30%</color>。每次攻击有<color=red>5%</color>几率铲出<color=red>1</color>阳光"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    // A missing id makes at() throw, which fails the test instead of adding an empty row as
    // operator[] would.
    const UIManager::Tooltip& t = tooltips->itemTooltips.at(r.id);
    EXPECT_EQ(t.name, r.name);
    EXPECT_EQ(t.description, r.description);
    EXPECT_EQ(t.specialEffect, r.effect);
  }
}

// The pointer on a loose item shows its tooltip; leaving it or pressing hides it; an unknown id warns.
TEST_F(UIManagerTest, TheTooltipFollowsThePointer) {
  GameObject* item = Instantiate(Resources::Load<GameObject>("items/204"), Vector3{5, 0, 0}, 0.0f);
  Step(2);
  GameObject* panel = tooltips->tooltipUI.get();
  ASSERT_FALSE(panel->activeSelf());
  const Vector2 at = ScreenOf(item->transform());
  MouseMove(at);
  Step();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(tooltips->tooltipNameText->text, "肥料");
  EXPECT_EQ(tooltips->tooltipSpecialEffectText->text, "");
  MouseMove({960, 540});
  Step();
  EXPECT_FALSE(panel->activeSelf()) << "leaving the item hides it";
  // Back onto the item first: the panel is already hidden here, so a press elsewhere would prove
  // nothing.
  MouseMove(at);
  Step();
  MouseDown(0, at);
  Step();
  EXPECT_FALSE(panel->activeSelf()) << "a press hides it";
  MouseUp(0, at);
  Step();

  // Called directly with an id the table lacks; the panel, hidden since the press, must stay
  // hidden.
  tooltips->ShowTooltip(300);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "没有为物品ID 300 找到对应的提示文本。"));
}

}  // namespace
}  // namespace fr::test
