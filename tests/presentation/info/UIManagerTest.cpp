/*
 * Checks the item tooltips on the shipped content: the table from an item id to its three texts,
 * and the panel that shows them. The tests load the Battle scene and work on the manager that
 * scene brings, reached through UIManager::Instance(). One test compares the table and calls
 * ShowTooltip directly, one drives the same panel with the pointer, and one adds further managers
 * beside the first. Pointer input is queued first and takes effect in the Step after it, so the
 * checks come after that Step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "equipment/DragAndDropSystem.h"
#include "equipment/Item.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "presentation/info/UIManager.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class UIManagerTest : public EngineFixture {
 protected:
  // The restart selects the shipped content, so it comes before the scene load. A fatal assertion
  // here keeps gtest from running the test body, which is why the tests use tooltips without a
  // null check.
  void SetUp() override {
    Restart(FIVEROWS_CONTENT_DIR);
    ASSERT_TRUE(engine().LoadSceneNow("Battle"));
    Step();
    tooltips = UIManager::Instance();
    ASSERT_NE(tooltips, nullptr);
  }
  UIManager* tooltips = nullptr;
};

// The shipped table holds a tooltip for every shipped item, and the 24 rows as written, byte for byte,
// shown in the panel's name, description and special-effect texts.
TEST_F(UIManagerTest, EveryShippedItemHasItsTooltip) {
  // Together with the 24 different ids looked up by at() below, this count rules out a row the
  // test does not know.
  EXPECT_EQ(tooltips->itemTooltips.size(), 24u);
  std::set<int> shipped;
  // The ids are collected from the templates on disk, so a new item without a tooltip fails here
  // with no change to the test.
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(FIVEROWS_CONTENT_DIR) / "templates/items")) {
    if (file.path().stem() == "Item") continue;
    // The file's stem gives the resource path, as 204 gives "items/204". The id is read from the
    // template itself, so each of these templates needs an Item component, but none has to be
    // placed in the scene.
    shipped.insert(Resources::Load<GameObject>("items/" + file.path().stem().string())->GetComponent<Item>()->itemID);
  }
  for (int id : shipped) EXPECT_TRUE(tooltips->itemTooltips.count(id)) << id;
  struct Row {
    int id;
    const char* name;
    const char* description;
    const char* effect;
  };
  // The colour tags and line breaks are part of the expected text, since the comparison is on the
  // raw strings.
  const Row rows[] = {
      {101, "追踪纹章", "增加<color=red>10%</color>的暴击率\n增加<color=red>10%</color>的暴击效果", "装备植物加入追踪阵营"},
      {102, "射手纹章", "攻击距离增加至<color=red>11</color>格\n增加<color=red>10%</color>攻击速度", "装备植物加入射手阵营"},
      {103, "投手纹章", "增加<color=red>5</color>攻击力", "装备植物加入投手阵营"},
      {104, "尖刺纹章", "增加<color=red>5</color>攻击力", "装备植物加入尖刺阵营"},
      {105, "绿叶纹章", "增加<color=red>10%</color>攻击速度", "装备植物加入绿叶阵营"},
      {106, "肉盾纹章", "增加<color=red>300</color>生命", "装备植物加入肉盾阵营"},
      {107, "金光纹章", "增加<color=red>5</color>攻击力", "装备植物加入金光阵营"},
      {108, "菌王纹章", "增加<color=red>10%</color>攻速", "装备植物加入菌王阵营"},
      {109, "群攻纹章", "增加<color=red>10</color>攻击力", "装备植物加入群攻阵营"},
      {201, "巧克力", "增加<color=red>20%</color>攻击速度", "每次攻击增加<color=red>3%</color>攻速，每回合重置"},
      {202, "水壶", "增加<color=red>15%</color>攻击速度\n增加<color=red>5</color>攻击力",
       "携带者攻击时会发射自动寻敌的水滴造成<color=red>50%</color>的伤害"},
      {203, "除虫剂", "增加<color=red>10</color>攻击力", "增加<color=red>30%</color>暴击率\n增加<color=red>20%</color>暴击效果"},
      {204, "肥料", "增加<color=red>2000</color>生命", ""},
      {205, "唱片机", "增加<color=red>25</color>攻击力", ""},
      {299, "金铲铲冠冕", "增加<color=red>33</color>生命<color=red>3</color>攻击力<color=red>3%</color>攻击速度", "最大种类+1"},
      {499, "菌王信物", "增加<color=red>10%</color>，携带者每次攻击为菌王提供能量", "只能给菌王植物"},
      {999, "管理员奖杯", "增加<color=red>9999</color>攻击力", "管理员专属"},
      {801, "光明巧克力", "增加<color=red>40%</color>攻击速度", "每次攻击增加<color=red>6%</color>攻速，每回合重置"},
      {802, "光明水壶", "增加<color=red>30%</color>攻击速度\n增加<color=red>10</color>攻击力",
       "携带者攻击时会发射自动寻敌的水滴造成<color=red>100%</color>的伤害"},
      {803, "光明除虫剂", "增加<color=red>20</color>攻击力", "增加<color=red>60%</color>暴击率\n增加<color=red>40%</color>暴击效果"},
      {804, "光明肥料", "增加<color=red>4000</color>生命", ""},
      {805, "光明唱片机", "增加<color=red>50</color>攻击力", ""},
      {401, "灵风", "增加<color=red>300</color>生命", "普攻召唤旋风击飞全场僵尸，冷却<color=red>8s</color>"},
      {301, "耀光", "增加<color=red>30%</color>攻速",
       "每有1阳光增加<color=red>1%</color>攻速上限<color=red>30%</color>。每次攻击有<color=red>5%</color>几率铲出<color=red>1</color>阳光"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    const UIManager::Tooltip& t = tooltips->itemTooltips.at(r.id);
    EXPECT_EQ(t.name, r.name);
    EXPECT_EQ(t.description, r.description);
    EXPECT_EQ(t.specialEffect, r.effect);
    // And the panel puts each text in its own field.
    tooltips->ShowTooltip(r.id);
    EXPECT_TRUE(tooltips->tooltipUI->activeSelf());
    EXPECT_EQ(tooltips->tooltipNameText->text, r.name);
    EXPECT_EQ(tooltips->tooltipDescriptionText->text, r.description);
    // Nothing hides the panel between rows, so each call has to replace all three texts. Row 204
    // has no effect text and comes right after 203, whose effect would still stand here if an
    // empty text were skipped.
    EXPECT_EQ(tooltips->tooltipSpecialEffectText->text, r.effect);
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
  // This only has to be a point off the item.
  MouseMove({960, 540});
  Step();
  EXPECT_FALSE(panel->activeSelf()) << "leaving the item hides it";
  // The pointer returns in a frame of its own, so the press meets an item already hovered, not one
  // entered in the same frame.
  MouseMove(at);
  Step();
  MouseDown(0, at);
  Step();
  EXPECT_FALSE(panel->activeSelf()) << "a press hides it";
  MouseUp(0, at);
  Step();

  // A known id opens the panel first. Id 300 has no row, and the check after it then shows that an
  // unknown id closes an open panel instead of leaving the old text up.
  tooltips->ShowTooltip(204);
  ASSERT_TRUE(panel->activeSelf());
  tooltips->ShowTooltip(300);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "没有为物品ID 300 找到对应的提示文本。"));
}

// A later manager removes only itself: its object stays, with its panel hidden, and what it lacks is
// reported as the first one's would be.
TEST_F(UIManagerTest, ALaterManagerRemovesOnlyItselfAndHidesItsPanel) {
  Instantiate(Resources::Load<GameObject>("ui/Tooltips"), Vector3{}, 0.0f);
  Step();
  EXPECT_EQ(UIManager::Instance(), tooltips);
  // The "(Clone)" suffix tells the new copy from the scene's own object.
  GameObject* copy = GameObject::Find("Tooltips(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<UIManager>(), nullptr);
  EXPECT_FALSE(copy->transform()->Find("Panel")->gameObject()->activeSelf());
  // This has to be checked before the bare manager is added, because that one logs the very same
  // message.
  EXPECT_FALSE(log.Contains(LogLevel::Error, "Tooltip UI or Text components are not assigned in the UIManager."));
  // An object with no panel or texts. No Step follows, so the error has to be logged while the
  // component is being added.
  Add<UIManager>(Make("Bare"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Tooltip UI or Text components are not assigned in the UIManager."));
}

}  // namespace
}  // namespace fr::test
