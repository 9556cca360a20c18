/*
 * Places and removes plants through the bond system and checks the levels, the ordered list of
 * entries, the text colours and the money display that result. Plants reach the system with their
 * bonds; it counts them per bond and plant code, and creates, reorders or drops an entry as the
 * level changes. Several tests take away a template, the list or the colour manager first, to pin
 * down what still counts without it. Checks on destroyed objects come after a frame step.
 */
#include <gtest/gtest.h>

#include <utility>

#include "bonds/BondFixture.h"
#include "bonds/registry/BondItemUI.h"
#include "platform/ui/Selectable.h"

namespace fr::test {
namespace {

using BondDisplaySystemTest = BondFixture;

TEST_F(BondDisplaySystemTest, ALevelCountsPlantKindsNotPlants) {
  Plantsx* first = Place("1001", {"绿叶", "射手"});
  Plantsx* second = Place("1001", {"绿叶", "射手"});
  EXPECT_EQ(bonds->BondLevel("射手"), 1);
  // The sources map a bond to plant codes and each code to its number of plants. The level is the
  // number of codes, so two plants of 1001 give a count of 2 but level 1.
  EXPECT_EQ(bonds->bondSources.at("射手").at("1001"), 2);
  EXPECT_EQ(Entry("射手")->level, 1);

  Plantsx* icePea = Place("2002", {"冰霜", "射手"});
  EXPECT_EQ(Entry("射手")->level, 2);
  EXPECT_EQ(Entry("射手")->levelText->text, "Lv. 2");
  EXPECT_EQ(Entry("射手")->nameText->text, "射手");
  EXPECT_NE(Entry("射手")->icon->sprite, nullptr);

  bonds->OnPlantRemoved(icePea);
  bonds->OnPlantRemoved(first);
  EXPECT_EQ(Entry("射手")->level, 1) << "one pea shooter still carries it";
  EXPECT_EQ(bonds->bondSources.at("射手").at("1001"), 1);
  // This plant was made but never placed, so code 3001 has no count to lower and the one remaining
  // 1001 must stay untouched.
  bonds->OnPlantRemoved(MakePlant("3001", {"射手"}));
  EXPECT_EQ(Entry("射手")->level, 1) << "a kind that never counted takes nothing away";

  bonds->OnPlantRemoved(second);
  EXPECT_EQ(Entry("射手"), nullptr);
  EXPECT_EQ(bonds->bondSources.count("射手"), 0u);
  EXPECT_TRUE(ListOrder().empty()) << "the entries go from the list at once";
  // The order is empty right after the removal, but the child objects themselves are checked only
  // after a frame.
  Step();
  EXPECT_TRUE(list->transform()->children().empty());
}

TEST_F(BondDisplaySystemTest, EntriesAreOrderedByLevelAndKeepTheirOrderOnTies) {
  Place("1003", {"菌王"});
  Place("2001", {"金光"});
  Place("1005", {"绿叶"});
  EXPECT_EQ(ListOrder(), (std::vector<std::string>{"菌王", "金光", "绿叶"})) << "equal levels: the order they came in";
  EXPECT_EQ(bonds->GetLevel(), 1);
  EXPECT_EQ(bonds->GetGoldLightBondLevel(), 1);

  Place("3002", {"绿叶"});
  EXPECT_EQ(ListOrder(), (std::vector<std::string>{"绿叶", "菌王", "金光"})) << "a bond that rises goes to the top";
  // The first of these brings 金光 level with 绿叶 at 2, the second lifts it to 3, which leaves the
  // levels at 3, 2 and 1.
  Place("4001", {"金光"});
  Place("5001", {"金光"});
  EXPECT_EQ(ListOrder(), (std::vector<std::string>{"金光", "绿叶", "菌王"}));
  const auto sorted = bonds->GetSortedBondsByLevel();
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].second->level, 3);
  EXPECT_EQ(bonds->GetGoldLightBondLevel(), 3);
}

TEST_F(BondDisplaySystemTest, LevelsOfAbsentBondsAreZero) {
  EXPECT_EQ(bonds->GetLevel(), 0);
  EXPECT_EQ(bonds->GetGoldLightBondLevel(), 0);
  Place("1001", {"射手"});
  EXPECT_EQ(bonds->GetLevel(), 0) << "no mushroom-king plant on the field";
}

TEST_F(BondDisplaySystemTest, TheMoneyDisplayFollowsTheFirstAndLastMarigold) {
  EXPECT_FALSE(money->activeSelf()) << "hidden when the system is created";
  Plantsx* first = Place("5005", {"金钱", "金光"});
  EXPECT_TRUE(bonds->isMoneyBondDisplayed);
  EXPECT_TRUE(money->activeSelf());
  // Both marigolds share a code, so the bond stays at level 1 while its count goes 2, 1, 0. The
  // display has to follow the bond's presence, not a change of level.
  Plantsx* second = Place("5005", {"金钱"});
  bonds->OnPlantRemoved(first);
  EXPECT_TRUE(money->activeSelf()) << "another marigold still stands";
  bonds->OnPlantRemoved(second);
  EXPECT_FALSE(bonds->isMoneyBondDisplayed);
  EXPECT_FALSE(money->activeSelf());
}

TEST_F(BondDisplaySystemTest, TextColoursFollowTheBandsOfTheBond) {
  struct Case {
    const char* bond;
    int level;
    Color colour;
  };
  const Color gray{0.5f, 0.5f, 0.5f, 1}, white{1, 1, 1, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, red{1, 0, 0, 1};
  // "射手" has no configuration (2, 4, 8); "绿叶" has 1, 2, 3, its later record overriding an earlier one.
  const Case cases[] = {{"射手", 1, gray},   {"射手", 2, white},  {"射手", 3, white}, {"射手", 4, yellow},
                        {"射手", 7, yellow}, {"射手", 8, red},    {"射手", 11, red},  {"绿叶", 0, gray},
                        {"绿叶", 1, white},  {"绿叶", 2, yellow}, {"绿叶", 3, red}};
  for (const Case& c : cases) {
    BondItemUI* entry = Entry(c.bond);
    // A plant is placed only for the first case of each bond; later cases reuse that entry.
    if (!entry) {
      Place("9999", {c.bond});
      entry = Entry(c.bond);
    }
    // Writing the level directly reaches values such as 0 or 11 without placing that many kinds,
    // but the colour then has to be refreshed by hand.
    entry->level = c.level;
    entry->UpdateTextColor();
    EXPECT_EQ(entry->nameText->color, c.colour) << c.bond << " at level " << c.level;
    EXPECT_EQ(entry->levelText->color, c.colour) << c.bond << " at level " << c.level;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No color config found for bond: 射手, using default values."));
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "No color config found for bond: 绿叶, using default values."));
}

// A scene without the colour manager still counts and shows its bonds, in the default bands, and says
// once that the manager is missing.
TEST_F(BondDisplaySystemTest, WithoutTheColourManagerEntriesUseTheDefaultBands) {
  Destroy(BondColorConfigManager::Instance()->gameObject());
  // The step lets the destruction take effect before the first entry looks for the manager.
  Step();
  log.Clear();
  Place("1001", {"绿叶", "射手"});
  Place("2002", {"射手"});
  EXPECT_EQ(Entry("射手")->level, 2);
  EXPECT_EQ(Entry("射手")->nameText->color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(Entry("绿叶")->nameText->color, (Color{0.5f, 0.5f, 0.5f, 1})) << "level 1 is below gray level 2";
  // Two entries are made and one of them rises to level 2, yet the warning must not repeat for
  // each.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No BondColorConfigManager in the scene: bond entries use the default colour levels."));
}

// An entry that cannot be made leaves nothing behind, and the plant's other bonds still count.
TEST_F(BondDisplaySystemTest, ABondWhoseEntryCannotBeMadeStaysInactive) {
  struct Case {
    const char* what;
    const char* bond;
    const char* entryTemplate;
    const char* error;
  };
  const Case cases[] = {
      {"missing picture", "冰霜", "BondItem", "The entry of bond 冰霜 could not be set up: Icon cannot be null."},
      {"template without BondItemUI", "射手", "BareEntry", "The bond entry template has no BondItemUI; bond 射手 is not shown."},
      {"unknown bond", "彩虹", "BondItem", "Bond icon not found for bond: 彩虹"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.Clear();
    Place("4002", {"群攻"});
    // The template is swapped for this one placement only and put back right after, so the next
    // case starts with a working one.
    bonds->bondItemPrefab.Reset(Resources::Load<GameObject>(c.entryTemplate));
    // The failing bond comes first in the plant's list, so 群攻 reaching level 2 shows that the
    // failure did not stop the rest.
    Plantsx* plant = Place("2002", {c.bond, "群攻"});
    bonds->bondItemPrefab.Reset(Resources::Load<GameObject>("BondItem"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    EXPECT_EQ(Entry(c.bond), nullptr);
    EXPECT_EQ(bonds->bondSources.count(c.bond), 0u);
    EXPECT_EQ(Entry("群攻")->level, 2) << "the bond after the failing one counts";
    EXPECT_EQ(ListOrder(), std::vector<std::string>{"群攻"}) << "no empty entry in the list";
    bonds->OnPlantRemoved(plant);
    // Removal goes by plant code, so a fresh 4002 can stand in for the one placed above. This
    // empties the list for the next case.
    bonds->OnPlantRemoved(MakePlant("4002", {"群攻"}));
    Step();
    EXPECT_TRUE(list->transform()->children().empty());
  }
}

TEST_F(BondDisplaySystemTest, WithoutTheListLevelsStillCount) {
  // With no parent for the entries they are still created and can be looked up; just the placement
  // in the list is lost.
  bonds->content.Reset();
  Place("1001", {"射手"});
  Place("2002", {"射手"});
  EXPECT_EQ(bonds->BondLevel("射手"), 2);
  EXPECT_EQ(Entry("射手")->level, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Content RectTransform is not assigned."));
}

TEST_F(BondDisplaySystemTest, AnEntryWithoutItsButtonSaysSo) {
  GameObject* entry = Make("Entry");
  // Adding the component is enough to raise the warning; no click is needed.
  Add<BondItemUI>(entry);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The toggle button of the bond entry is not assigned."));
}

TEST_F(BondDisplaySystemTest, TheBondPicturesLoadInTheirOrderAndAMissingOneIsKeptEmpty) {
  std::vector<std::string> codes;
  for (const auto& [code, picture] : bonds->bondIcons) {
    codes.push_back(code);
    // True for exactly one code: 冰霜 must have no picture and the others must have one. The empty
    // entry keeps its position in the order.
    EXPECT_EQ(picture == nullptr, code == "冰霜") << code;
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"射手", "绿叶", "追踪", "肉盾", "韧皮", "格斗", "菌王", "投手", "尖刺", "玉米", "冰霜", "群攻",
                                             "护卫", "金光", "辅助", "吞噬", "金钱"}));
  log.Clear();
  Add<BondDisplaySystem>(Make("Second"));
  EXPECT_EQ(BondDisplaySystem::Instance(), bonds) << "a second system removes itself";
  // As long as an instance exists a new system removes itself, so the engine is restarted to watch
  // a first one load its pictures.
  Restart(files.path());
  Add<BondDisplaySystem>(Make("Bonds"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load sprite with name '冰霜'"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// An entry reads the levels off its description's lines that begin "lvN" and a colon of either width.
TEST(BondLevelsTest, AreTheLinesThatBeginWithALevel) {
  // Levels are joined with a slash and read whole, so "lv10" gives 10. In "lv1:50%，10" the later
  // 10 is ignored. The fourth text fails in a different way on each line: no prefix, a level in
  // mid-line, no digits, a letter, no colon, and a line too short.
  const std::pair<const char*, const char*> cases[] = {
      {"距离越远\nlv2:每格5%\nlv4:每格10%\nlv8:每格30%", "2/4/8"},
      {"lv2：增加20攻击力\nlv10：增加60攻击力", "2/10"},
      {"lv1:50%，10", "1"},
      {"固有能力\n说明里的 lv3: 不在行首\nlv:没有数字\nlvx:不是数字\nlv5 没有冒号\nl\n", ""},
      {"", ""},
  };
  for (const auto& [description, levels] : cases) EXPECT_EQ(BondItemUI::LevelsOf(description), levels) << description;
}

}  // namespace
}  // namespace fr::test
