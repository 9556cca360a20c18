#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BattleFixture.h"
#include "board/planting/PlantingSystem.h"
#include "board/shop/PlantsJ.h"
#include "bonds/effects/IBondEffect.h"
#include "bonds/registry/BondDisplaySystem.h"
#include "bonds/registry/BondItemUI.h"
#include "bonds/registry/Jbuimanager.h"
#include "plants/PlantAttack.h"
#include "plants/Plantsx.h"
#include "platform/ui/Graphic.h"

namespace fr::test {
namespace {

class BondsInBattleTest : public BattleFixture {
 protected:
  // The list's entries, top first, as "code level".
  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (Transform* child : GameObject::Find("/HUD/BondList")->transform()->children()) {
      if (const auto* entry = child->gameObject()->GetComponent<BondItemUI>()) {
        shown.push_back(entry->nameText->text + " " + entry->levelText->text);
      }
    }
    return shown;
  }
};

// A second plant of a code already on the lawn raises no level, so no level change tells it; planting it
// applies every active bond again, and it has the leaf bond's speed as the others do.
TEST_F(BondsInBattleTest, APlantThatRaisesNoLevelStillTakesTheActiveBonds) {
  GameObject* first = Plant("cards/1001", "/Field/Field 3-3");
  GameObject* cabbage = Plant("cards/1005", "/Field/Field 2-2");
  GameObject* second = Plant("cards/1001", "/Field/Field 1-1");
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(Shown(), (std::vector<std::string>{"绿叶 Lv. 2", "射手 Lv. 1", "投手 Lv. 1"}));
  for (GameObject* plant : {first, cabbage, second}) {
    EXPECT_FLOAT_EQ(plant->GetComponent<Plantsx>()->addSpeed, 0.15f) << plant->name;
  }
}

TEST_F(BondsInBattleTest, PlantsDraggedOntoTheLawnFillTheBondListAndAClickOpensABond) {
  GameObject* peaShooter = Plant("cards/1001", "/Field/Field 3-3");
  ASSERT_NE(peaShooter, nullptr);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"绿叶 Lv. 1", "射手 Lv. 1"}));
  GameObject* cabbage = Plant("cards/1005", "/Field/Field 2-2");
  ASSERT_NE(cabbage, nullptr);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"绿叶 Lv. 2", "射手 Lv. 1", "投手 Lv. 1"})) << "the risen bond leads";
  for (GameObject* plant : {peaShooter, cabbage}) {
    EXPECT_NE(dynamic_cast<IBondEffect*>(plant->GetComponent("BondLy")), nullptr) << plant->name;
    EXPECT_FLOAT_EQ(plant->GetComponent<Plantsx>()->addSpeed, 0.15f) << plant->name << ": the leaf bond at level 2";
  }
  const BondItemUI* leaf = BondDisplaySystem::Instance()->displayedBonds.find("绿叶")->second.get();
  EXPECT_EQ(leaf->nameText->color, (Color{1, 1, 1, 1})) << "level 2 reaches the leaf bond's white band";
  EXPECT_EQ(leaf->thresholdsText->text, "2/4/6/8") << "the entry shows the levels its panel lists";

  Jbuimanager* registry = Jbuimanager::Instance();
  GameObject* panel = registry->uiPanel.get();
  ASSERT_FALSE(panel->activeSelf());
  Click({142, 146});  // the top entry
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(registry->nameText->text, "绿叶");
  EXPECT_EQ(registry->levelText->text, "Lv. 2");
  EXPECT_FALSE(registry->addPowerText->gameObject()->activeSelf());
  Click({142, 192});  // the second entry: the press hides the panel, the release shows it with the new bond
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(registry->nameText->text, "射手");
  Click({1600, 500});  // the street
  EXPECT_FALSE(panel->activeSelf());
  // A click pressed and released within one frame (a slow machine, a quick finger) opens it too, and
  // one on another entry while it is open shows that one.
  for (const auto& [at, name] : {std::pair{Vector2{142, 146}, "绿叶"}, std::pair{Vector2{142, 192}, "射手"}}) {
    MouseMove(at);
    Step();
    MouseDown(0, at);
    MouseUp(0, at);
    Step();
    EXPECT_TRUE(panel->activeSelf()) << name;
    EXPECT_EQ(registry->nameText->text, name);
  }
  Click({1600, 500});

  Drag(ScreenOf("/Field/Field 2-2"), ScreenOf("/Bench/Bench 1"));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"绿叶 Lv. 1", "射手 Lv. 1"})) << "the cabbage's bonds leave with it";
  // Level 1 gives no speed; the pitcher bond left the lawn, so the benched cabbage has none of it either.
  EXPECT_FLOAT_EQ(peaShooter->GetComponent<Plantsx>()->addSpeed, 0.0f);
  EXPECT_FLOAT_EQ(cabbage->GetComponent<Plantsx>()->addSpeed, 0.0f);
  const PlantAttack* pitcher = cabbage->GetComponent<PlantAttack>();
  const PlantAttack* fresh = Resources::Load<GameObject>("plants/1005_1")->GetComponent<PlantAttack>();
  EXPECT_EQ(pitcher->hasExtraProjectiles, fresh->hasExtraProjectiles);
  EXPECT_EQ(pitcher->projectilesPerAttack, fresh->projectilesPerAttack);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace fr::test
