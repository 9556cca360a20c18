/*
 * Exercises the manager's bookkeeping directly: the sun total and its delayed counts, the row of
 * sunflowers that follows it, and the experience and levels bought with it. The fixture wires up
 * the templates, labels and row positions as a scene would and then ticks once, so each test
 * starts from a running manager. Tests set the public fields to reach a state, call one operation
 * and compare the fields with the label texts, which have to agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/sun/SunValueManager.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Graphic.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class SunValueManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    files.Write("project.json", R"({"tags": [], "layers": ["UI"], "sortingLayers": []})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    files.Write("templates/sunflower.json", R"({"name": "Sunflower"})");
    files.Write("templates/twin.json", R"({"name": "Twin"})");
    Restart(files.path());
    GameObject* manager = Make("GameManager");
    sun = Add<SunValueManager>(manager);
    sun->sunflowerPrefab.Reset(Resources::Load<GameObject>("sunflower"));
    sun->twinSunflowerPrefab.Reset(Resources::Load<GameObject>("twin"));
    sun->scoreText.Reset(Add<Text>(Make("Score")));
    sun->levelText.Reset(Add<Text>(Make("Level")));
    sun->experienceText.Reset(Add<Text>(Make("Experience")));
    // Five positions limit the row to five plants, however high the total climbs.
    for (int i = 0; i < 5; ++i) sun->spawnPoints.emplace_back(Make("Point" + std::to_string(i))->transform());
    Step();
  }

  // The row as names, position by position ("" where nothing stands yet).
  std::vector<std::string> Row() const {
    std::vector<std::string> row;
    for (const Ref<GameObject>& p : sun->instantiatedPrefabs) row.push_back(p ? p->name : "");
    return row;
  }

  // Writes the starting total directly and lets SetScore make the change; the Step then lets
  // replaced or removed plants settle before the row is read.
  void Count(int from, int to) {
    sun->totalValue = from;
    sun->SetScore(to);
    Step();
  }

  TempContent files;
  SunValueManager* sun = nullptr;
};

TEST_F(SunValueManagerTest, TheSunflowerRowFollowsTheTotal) {
  using Mode = SunValueManager::UpgradeMode;
  // The totals used here fit one plant for every ten sun: 25 gives two, 15 gives one, and 50 or
  // more gives the full five.
  Count(0, 25);
  EXPECT_EQ(Row(), (std::vector<std::string>{"Sunflower(Clone)", "Sunflower(Clone)"}));
  Count(25, 35);
  Count(35, 15);  // last first
  EXPECT_EQ(Row().size(), 1u);
  Count(15, 55);
  EXPECT_EQ(Row().size(), 5u);
  sun->upgradeMode = Mode::None;
  // With upgrades off, 85 leaves all five plants plain, though 86 in the next mode turns the first
  // two into twins.
  Count(55, 85);
  EXPECT_EQ(Row(), std::vector<std::string>(5, "Sunflower(Clone)"));
  sun->upgradeMode = Mode::UpToSecond;
  Count(85, 86);
  EXPECT_EQ(Row(), (std::vector<std::string>{"Twin(Clone)", "Twin(Clone)", "Sunflower(Clone)", "Sunflower(Clone)", "Sunflower(Clone)"}));
  // Back down below the upgrades: plain again; down to nothing: the row is gone.
  Count(86, 50);
  EXPECT_EQ(Row(), std::vector<std::string>(5, "Sunflower(Clone)"));
  Count(50, 0);
  EXPECT_TRUE(Row().empty());
  // Both thresholds of a position passed within one count: it shows its twin at once.
  sun->upgradeMode = Mode::All;
  Count(0, 90);
  // Even with all upgrades allowed, 90 is enough for the first two positions only.
  EXPECT_EQ(Row(), (std::vector<std::string>{"Twin(Clone)", "Twin(Clone)", "Sunflower(Clone)", "Sunflower(Clone)", "Sunflower(Clone)"}));
  EXPECT_EQ(sun->scoreText->text, "90");
}

TEST_F(SunValueManagerTest, ExperienceRaisesLevelsThroughTheTable) {
  // Levels 2, 3 and 4 cost 20 + 30 + 40 = 90, so 100 ends at level 5 with 10 of the next 50.
  sun->AddExperience(100);
  EXPECT_EQ(sun->currentLevel, 5);
  EXPECT_EQ(sun->currentExperience, 10);
  EXPECT_EQ(sun->levelText->text, "5");
  EXPECT_EQ(sun->experienceText->text, "10/50");
  // A zero in the scene's table would never stop the loop; the level ends at the table's length.
  sun->experienceThresholds = {10, 0, 30};
  sun->currentLevel = 1;
  sun->currentExperience = 0;
  // Level 1 takes 10 of the 15; the zero at level 2 then stops the climb and leaves 5 over.
  sun->AddExperience(15);
  EXPECT_EQ(sun->currentLevel, 2);
  sun->experienceThresholds = {10, 20, 30};
  sun->AddExperience(1000);
  // The table has three entries, so level 3 is the top and the surplus experience raises nothing
  // further.
  EXPECT_EQ(sun->currentLevel, 3);
  EXPECT_EQ(sun->experienceText->text, "MAX");
}

TEST_F(SunValueManagerTest, ALevelIsReachedAtExactlyItsRequirementAndAWavePaysTwo) {
  sun->AddExperience(19);  // level 2 needs 20
  EXPECT_EQ(sun->currentLevel, 2);
  EXPECT_EQ(sun->experienceText->text, "19/20");
  sun->AddExperience(1);
  EXPECT_EQ(sun->currentLevel, 3);
  EXPECT_EQ(sun->experienceText->text, "0/30");
  sun->HandleWaveStart();
  EXPECT_EQ(sun->currentExperience, 2);
  EXPECT_EQ(sun->experienceText->text, "2/30");
  // The first wave left 2, and 14 more add 28.
  for (int wave = 0; wave < 14; ++wave) sun->HandleWaveStart();  // 30 in all: exactly the next level
  EXPECT_EQ(sun->currentLevel, 4);
  EXPECT_EQ(sun->experienceText->text, "0/40");
}

TEST_F(SunValueManagerTest, BuyingExperienceCostsFourSunAndNothingAtTheTop) {
  sun->totalValue = 4;
  // The key buys 4 experience for 4 sun, which empties the total, so the direct call below has to
  // be refused.
  PressKey(KeyCode::F);
  Step();
  EXPECT_EQ(sun->currentExperience, 4);
  EXPECT_EQ(sun->totalValue, 0);
  EXPECT_EQ(sun->scoreText->text, "0");
  sun->GainExperience();  // no sun left
  EXPECT_EQ(sun->currentExperience, 4);
  sun->totalValue = 40;
  // A level equal to the table's length is the top, where a purchase must not take sun for
  // nothing.
  sun->currentLevel = static_cast<int>(sun->experienceThresholds.size());
  sun->GainExperience();
  EXPECT_EQ(sun->totalValue, 40);
  EXPECT_EQ(sun->currentExperience, 4);
}

TEST_F(SunValueManagerTest, CountsInFlightLoseNoSunAndKeepPurchasesPaid) {
  sun->updateDuration = 1.0f;
  sun->totalValue = 10;
  sun->AddValue(5);
  sun->AddValue(7);
  Step(10);
  EXPECT_EQ(sun->totalValue, 10);  // still counting: the old total holds
  // A purchase while the counts run: lowered at once, and still paid when they end.
  sun->totalValue -= 4;
  // Shows the lowered total without cancelling the two counts: 10 - 4 + 5 + 7 = 18.
  sun->SetScore(sun->totalValue);
  AdvanceSeconds(1.5);
  EXPECT_EQ(sun->totalValue, 18);
  EXPECT_EQ(sun->scoreText->text, "18");
}

TEST_F(SunValueManagerTest, ControlsChangeTheUpgradeModeAndTheExperienceBought) {
  auto* choice = Add<Dcjj>(Make("Choice"));
  choice->upgradeMode = SunValueManager::UpgradeMode::All;
  choice->Xuanze();
  EXPECT_EQ(sun->upgradeMode, SunValueManager::UpgradeMode::All);
  auto* bonus = Add<Yingtangshi>(Make("Bonus"));
  bonus->Exp = 10;
  bonus->Exp2 = 5;
  bonus->ExUpTen();
  // Exp2 is paid out at once, while Exp only changes what later purchases give.
  EXPECT_EQ(sun->currentExperience, 5);
  sun->totalValue = 4;
  sun->GainExperience();
  // The purchase now gives 10 instead of 4, so 5 becomes 15; adding the bonus to the old amount
  // would give 19.
  EXPECT_EQ(sun->currentExperience, 15);
}

}  // namespace
}  // namespace fr::test
