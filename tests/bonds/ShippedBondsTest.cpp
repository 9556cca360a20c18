/*
 * Checks the shipped content itself, not the rules in isolation: the bond records, the plants'
 * bond lists, the battle scene's list and panel, and the names the panels print. Some tests read
 * stored templates directly, while those about the list on screen load the "Battle" scene and
 * reach its managers through their Instance calls. Expected values are written out as tables here,
 * so a deliberate change to that content has to be made in the matching table as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "bonds/effects/IBondEffect.h"
#include "bonds/registry/BondColorConfigManager.h"
#include "bonds/registry/BondDisplaySystem.h"
#include "bonds/registry/BondItemUI.h"
#include "bonds/registry/Jbuimanager.h"
#include "plants/PlantAttack.h"
#include "plants/Plantsx.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "presentation/bestiary/BestiaryManager.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class ShippedBondsTest : public EngineFixture {
 protected:
  // Runs before each test, so each begins with a restart on the shipped folder and not on
  // temporary files.
  void SetUp() override { Restart(FIVEROWS_CONTENT_DIR); }
};

// Rows are compared by position, so moving a record fails this test even when its text is
// unchanged.
TEST_F(ShippedBondsTest, TheRegistryHoldsTheSeventeenBondsInOrder) {
  struct Row {
    const char* code;
    const char* effectType;
    const char* requiredPlant;
    const char* description;
  };
  // The texts must match to the character, including the leading line breaks and the double space
  // in the leaf bond's plants. The last two bonds have an empty effect type, as no effect class
  // belongs to them.
  const Row rows[] = {
      {"射手", "BondSs", "\n豌豆射手 胆小菇 寒冰射手 仙人掌 杨桃 猫尾草 射手纹章",
       "距离越远，伤害越高\nlv2:每格5%\nlv4:每格10%\nlv6:每格15%\nlv8:每格30%"},
      {"绿叶", "BondLy", "\n豌豆射手 卷心菜投手 仙人掌 三叶草  西瓜投手 萝卜伞 绿叶纹章",
       "增加植物的攻击速度\nlv2:15%\nlv4:30%\nlv6:60%\nlv8:100%"},
      {"追踪", "BondZz", "\n猫尾草 玉米加农炮 追踪纹章",
       "固有能力:子弹追踪\n增加暴击率和暴击效果\nlv2:分别为15%和20%\nlv3:分别为25%和30%\nlv4:分别为40%和50%"},
      {"肉盾", "BondRd", "\n坚果 地刺 大蒜 火炬树桩 肉盾纹章", "增加最大生命\nlv2:1000\nlv3:2000\nlv4:4000\nlv6:8000"},
      {"韧皮", "BondRp", "\n坚果 火炬树桩 路灯花", "每隔一段时间获得南瓜护盾\nlv2:60s\nlv3:40s"},
      {"菌王", "BondJw", "\n小喷菇 阳光菇 胆小菇 大喷菇 磁力菇 忧郁菇 菌王纹章",
       "菌王植物会获得攻击速度，召唤菌王，并获得一件只能装备到菌王植物上的装备(菌王信物)，携带该装备的植物攻击一定次数会使菌王辅助攻击\n"
       "lv3:20%，魅惑菇：魅惑各行第一个僵尸，40次攻击\nlv4:30%，寒冰菇：全屏40伤害，且冻结所有僵尸，80攻击\n"
       "lv6:毁灭菇：50%，全屏1800点伤害，120次攻击\nlv8:70%，额外获得一件菌王信物"},
      {"格斗", "BondGdz", "\n小喷菇 大嘴花 地刺 忧郁菇 格斗纹章",
       "较强的近战能力\n增加攻击力和攻击回血效果（基于植物攻击力）\nlv2:20和20%\nlv4:30和30%\nlv6:50和50%"},
      {"投手", "BondTs", "\n卷心菜投手 玉米投手 西瓜投手 寒冰西瓜投手 投手纹章",
       "攻击概率额外附加子弹(不算做额外的攻击次数)\nlv2:30%附加1个子弹\nlv4:55%附加2个子弹\nlv6:80%附加3个子弹"},
      {"尖刺", "BondJc", "\n仙人掌 猫尾草 地刺 尖刺纹章", "攻击概率穿透，地刺获得攻击力\nlv1:50%，10\nlv3:70%，20\nlv5:100%，40"},
      {"玉米", "BondYm", "\n玉米投手 玉米加农炮",
       "玉米植物获得各自的强化\nlv2：玉米投手的黄油概率提高25%，玉米加农炮的攻击所需次数减少10次"},
      {"冰霜", "BondBs", "\n寒冰射手 寒冰西瓜投手", "lv2：有概率发射冰冻敌人的子弹冻结敌人"},
      {"群攻", "BondQg", "\n西瓜投手 冰瓜 大喷菇 玉米加农炮", "lv2：增加20攻击力\nlv4：增加60攻击力\nlv6：增加120攻击力"},
      {"护卫", "BondHw", "\n大蒜 萝卜伞", "lv2：受到的伤害减少20点"},
      {"金光", "BondJgzi", "\n阳光菇 玉米投手 路灯花 杨桃 金盏花 金光纹章",
       "金光植物获得攻击力，且每击杀1僵尸获得1金光，到达指定层数可以获得奖励，且每次获得奖励还会为金光植物增加攻击力。\n"
       "lv2：1*金光底数，5攻击力+1*\nlv4：2*金光底数，10攻击力+2*\nlv6：4*金光底数，15攻击力+4*\nlv8：10*金光底数，30攻击力+10*"
       "。并且有神秘大奖哦"},
      {"辅助", "BondFz", "\n路灯花 三叶草 火炬树桩 金盏花", "lv2：受到的伤害减少20点"},
      {"吞噬", "", "大嘴花", "lv1：每吞掉一个僵尸增加1点攻击力(也会影响到新诞生的大嘴花上)"},
      {"金钱", "", "金盏花",
       "lv1：金盏花每波结束就会铲出银币、金币、钻石；分别价值100$、500$、1000$,每当金钱达到888$时，就会产出惊异的礼品！"},
  };
  const GameObject* stored = Resources::Load<GameObject>("bonds/BondRegistry");
  ASSERT_NE(stored, nullptr);
  const Jbuimanager* registry = Instantiate(stored)->GetComponent<Jbuimanager>();
  // Has to stop the test on a mismatch: with more records than rows, the loop below would read
  // past the end of the table.
  ASSERT_EQ(registry->bondInfos.size(), std::size(rows));
  std::size_t i = 0;
  for (const auto& [code, info] : registry->bondInfos) {
    const Row& row = rows[i++];
    SCOPED_TRACE(row.code);
    EXPECT_EQ(code, row.code);
    EXPECT_EQ(info.name, row.code);
    EXPECT_EQ(info.effectType, row.effectType);
    EXPECT_EQ(info.requiredPlant, row.requiredPlant);
    EXPECT_EQ(info.description, row.description);
    // The devouring bond is the one record expected to show the added power; the other sixteen
    // must have the flag off.
    EXPECT_EQ(info.showAddPower, code == "吞噬");
  }
}

// Vectors are compared whole, so the order of a plant's bonds counts as well as their presence.
TEST_F(ShippedBondsTest, EveryRosterPlantCarriesItsBondsAtEveryStar) {
  struct Row {
    const char* code;
    std::vector<std::string> bonds;
  };
  const Row rows[] = {{"1001", {"绿叶", "射手"}},         {"1002", {"韧皮", "肉盾"}},         {"1003", {"菌王", "格斗"}},
                      {"1005", {"绿叶", "投手"}},         {"2001", {"玉米", "金光", "投手"}}, {"2002", {"冰霜", "射手"}},
                      {"3001", {"绿叶", "尖刺", "射手"}}, {"3002", {"绿叶", "群攻", "投手"}}, {"3005", {"肉盾", "护卫"}},
                      {"4001", {"金光", "射手"}},         {"4002", {"冰霜", "群攻", "投手"}}, {"5001", {"追踪", "尖刺", "射手"}},
                      {"2003", {"尖刺", "肉盾", "格斗"}}, {"4004", {"菌王", "群攻"}},         {"4005", {"绿叶", "辅助"}},
                      {"5002", {"菌王", "群攻", "格斗"}}, {"5003", {"追踪", "玉米"}}};
  for (const Row& row : rows) {
    for (const char* star : {"_1", "_2", "_3"}) {
      // Codes and star suffixes combine into paths such as "plants/1001_1", which makes 17 times
      // 3, or 51, templates.
      const std::string path = std::string("plants/") + row.code + star;
      const GameObject* stored = Resources::Load<GameObject>(path);
      ASSERT_NE(stored, nullptr) << path;
      EXPECT_EQ(stored->GetComponent<Plantsx>()->bonds, row.bonds) << path;
    }
  }
}

// "尖刺" on the shipped plants: the three-star cattail always pierces, every other plant by the bond's level.
TEST_F(ShippedBondsTest, TheSpikeBondMakesTheShippedThreeStarCattailAlwaysPierce) {
  struct Row {
    const char* plant;
    std::vector<float> probabilityByLevel;  // levels 1 to 5
  };
  // Levels between two steps keep the lower step's value: the bond's text gives 50% at level 1,
  // 70% at 3 and 100% at 5, so level 2 stays at .5 and level 4 at .7. The three-star cattail's row
  // is 1 throughout, which a level 1 result of .5 would break.
  const Row rows[] = {{"plants/5001_3", {1, 1, 1, 1, 1}},
                      {"plants/5001_2", {.5f, .5f, .7f, .7f, 1}},
                      {"plants/5001_1", {.5f, .5f, .7f, .7f, 1}},
                      {"plants/2003_3", {.5f, .5f, .7f, .7f, 1}},
                      {"plants/3001_3", {.5f, .5f, .7f, .7f, 1}}};
  for (const Row& row : rows) {
    for (int level = 1; level <= 5; ++level) {
      SCOPED_TRACE(std::string(row.plant) + " level " + std::to_string(level));
      // A new copy for each level, so a probability set at one level can't carry over and hide a
      // wrong result at the next.
      GameObject* plant = Instantiate(Resources::Load<GameObject>(row.plant));
      ASSERT_NE(plant, nullptr);
      // Added by type name, the way the records name their effects. The cast gives null if the
      // component isn't a bond effect, and the next check stops there.
      auto* effect = dynamic_cast<IBondEffect*>(plant->AddComponent("BondJc"));
      ASSERT_NE(effect, nullptr);
      // The level goes in first because ApplyEffect receives only the plant.
      effect->SetBondLevel(level);
      effect->ApplyEffect(plant);
      EXPECT_TRUE(plant->GetComponent<PlantAttack>()->canPenetrate);
      // The table starts at level 1 and the vector at index 0, hence `level - 1`.
      EXPECT_FLOAT_EQ(plant->GetComponent<PlantAttack>()->penetrationProbability, row.probabilityByLevel[level - 1]);
    }
  }
}

// The battle's bond list: every picture loads, every bond has colour levels that rise, and the entry
// template is wired.
TEST_F(ShippedBondsTest, TheBattleShowsEveryBond) {
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  Step();
  const BondDisplaySystem* bonds = BondDisplaySystem::Instance();
  const Jbuimanager* registry = Jbuimanager::Instance();
  const BondColorConfigManager* colors = BondColorConfigManager::Instance();
  ASSERT_TRUE(bonds && registry && colors);
  ASSERT_EQ(bonds->bondIcons.size(), 17u);
  for (const auto& [code, info] : registry->bondInfos) {
    SCOPED_TRACE(code);
    const auto icon = bonds->bondIcons.find(code);
    ASSERT_NE(icon, bonds->bondIcons.end());
    // A code can be present in the map with no picture behind it, so finding the key isn't enough.
    EXPECT_NE(icon->second, nullptr);
    int gray = 0, yellow = 0, red = 0;
    EXPECT_TRUE(colors->GetColorLevels(code, gray, yellow, red));
    // Strictly rising from at least 1: levels such as 2, 2, 4 fail, as does a first level of 0.
    // The printed values tell which of the comparisons broke.
    EXPECT_TRUE(1 <= gray && gray < yellow && yellow < red) << gray << " " << yellow << " " << red;
  }
  // Read from the prefab, not from a live entry, since no plant has been placed and the wiring
  // must already be in the template.
  const BondItemUI* entry = bonds->bondItemPrefab->GetComponent<BondItemUI>();
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->icon && entry->nameText && entry->levelText && entry->toggleUIButton);
  EXPECT_TRUE(registry->uiPanel && registry->nameText && registry->descriptionText && registry->levelText && registry->requiredPlantText &&
              registry->addPowerText);
  EXPECT_FALSE(registry->uiPanel->activeSelf());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // Warnings count too, so a complaint logged while the scene loads fails the test even if the
  // objects look right.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// The screen rectangle of a control, in the overlay's pixels (y up): left, bottom, right, top.
struct Box {
  float left, bottom, right, top;
};
// Corners 0 and 2 lie diagonally opposite, bottom left and top right, which is enough to describe
// an upright rectangle. The control must have a RectTransform.
Box BoxOf(const GameObject* control) {
  Vector3 c[4];
  control->GetComponent<RectTransform>()->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// With every bond active the list stays inside its own area, above the bench's label, and each entry shows
// the levels its info panel lists, not the colour bands.
TEST_F(ShippedBondsTest, EveryBondAtOnceFitsTheListWhoseEntriesShowThePanelsLevels) {
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  Step();
  BondDisplaySystem* bonds = BondDisplaySystem::Instance();
  const Jbuimanager* registry = Jbuimanager::Instance();
  ASSERT_TRUE(bonds && registry);
  int kind = 0;
  for (const auto& [code, info] : registry->bondInfos) {
    auto* plant = Add<Plantsx>(Make("Plant " + code));
    // Codes run from 9000 to 9016, one for each bond, so the plants all count as different kinds.
    plant->plantCode = std::to_string(9000 + kind++);
    // One bond per plant puts a single kind behind each bond, which is the least that brings it
    // into the list.
    plant->bonds = {code};
    bonds->OnPlantPlaced(plant, true);
  }
  Step(2);
  // Without this count the loop below would pass on a list that is missing entries, as it looks
  // only at those present.
  ASSERT_EQ(bonds->displayedBonds.size(), 17u);
  const Box list = BoxOf(bonds->content->gameObject());
  const Box benchLabel = BoxOf(GameObject::Find("/HUD/BenchTitle"));
  // With y pointing up, the list's bottom must be at or above the label's top; touching edges are
  // allowed.
  EXPECT_GE(list.bottom, benchLabel.top) << "the list ends above \"备战席\"";
  for (const auto& [code, entry] : bonds->displayedBonds) {
    SCOPED_TRACE(code);
    const Box row = BoxOf(entry->gameObject());
    EXPECT_GE(row.bottom, list.bottom);
    EXPECT_LE(row.top, list.top);
  }
  // Each string joins the "lv" numbers of the bond's description: lv1, lv3 and lv5 give "1/3/5",
  // and a single lv2 gives "2". The bonds stand at level 1 here, yet the entry lists all the
  // steps. Eight bonds are sampled, among them ones with a single step and ones that don't start
  // at 2.
  const std::pair<const char*, const char*> levels[] = {{"射手", "2/4/6/8"}, {"追踪", "2/3/4"}, {"肉盾", "2/3/4/6"}, {"尖刺", "1/3/5"},
                                                        {"玉米", "2"},       {"冰霜", "2"},     {"吞噬", "1"},       {"菌王", "3/4/6/8"}};
  for (const auto& [code, shown] : levels) {
    SCOPED_TRACE(code);
    const auto entry = bonds->displayedBonds.find(code);
    ASSERT_NE(entry, bonds->displayedBonds.end());
    EXPECT_EQ(entry->second->thresholdsText->text, shown);
  }
}

// A plant goes by one name on its card, in its info panel and in the bestiary; a bond panel that names a
// member otherwise names one the bestiary gives as that plant's other name ("又名“…”"); an emblem it
// names is its own.
TEST_F(ShippedBondsTest, EveryNameABondPanelGivesIsAPlantsNameOrTheOtherNameTheBestiaryGivesIt) {
  const GameObject* bestiary = Resources::Load<GameObject>("ui/Bestiary");
  ASSERT_NE(bestiary, nullptr);
  const auto& rows = bestiary->GetComponent<BestiaryManager>()->entryRows;
  // A plant's code starts with its tier, 1 to 5; items are numbered below and zombies above them.
  const auto isPlant = [](const BestiaryManager::EntryRow& row) { return row.id >= 1000 && row.id < 6000; };
  // Filled while the plants are checked and used in the second half, so this loop has to finish
  // before the bond panels are read.
  std::vector<std::string> itemNames;
  for (const BestiaryManager::EntryRow& row : rows) {
    if (row.id >= 6000) continue;
    if (row.id < 1000) {
      itemNames.push_back(row.name);
      continue;
    }
    SCOPED_TRACE(row.id);
    const std::string code = std::to_string(row.id);
    const GameObject* plant = Resources::Load<GameObject>("plants/" + code + "_1");
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->GetComponent<Plantsx>()->xsname, row.name) << "the info panel";
    const GameObject* card = Resources::Load<GameObject>("cards/" + code);
    ASSERT_NE(card, nullptr);
    // The label is found by its path in the card, so renaming "Labels" or "Name" there breaks this
    // line.
    EXPECT_EQ(card->transform()->Find("Labels/Name")->gameObject()->GetComponent<Text>()->text, row.name) << "the card";
  }
  const Jbuimanager* registry = Instantiate(Resources::Load<GameObject>("bonds/BondRegistry"))->GetComponent<Jbuimanager>();
  for (const auto& [code, info] : registry->bondInfos) {
    // Reading by whitespace skips the leading line break and doubled spaces, so no empty member
    // comes out.
    std::istringstream members(info.requiredPlant);
    for (std::string member; members >> member;) {
      SCOPED_TRACE(code + ": " + member);
      // Emblems are items, not plants, so they are settled here and never reach the plant search.
      // The archer bond, "射手", may name only "射手纹章".
      if (member.ends_with("纹章")) {
        EXPECT_EQ(member, code + "纹章");
        continue;
      }
      EXPECT_EQ(std::find(itemNames.begin(), itemNames.end(), member), itemNames.end()) << "a plant, not an item";
      // The quotation marks are part of the search, so a name matches only as a whole: "冰瓜" has to
      // appear as 又名“冰瓜” and not merely inside a longer name.
      const std::string otherName = "又名“" + member + "”";
      // A row that matches by both its name and its description still counts once.
      const auto named = std::count_if(rows.begin(), rows.end(), [&](const BestiaryManager::EntryRow& row) {
        return isPlant(row) && (row.name == member || row.description.find(otherName) != std::string::npos);
      });
      // Zero means the panel uses a name the bestiary doesn't know; two or more mean a player
      // couldn't tell which plant is meant.
      EXPECT_EQ(named, 1) << "exactly one plant goes by this name";
    }
  }
}

}  // namespace
}  // namespace fr::test
