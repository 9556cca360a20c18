/*
 * Compares the shipped plant content with a catalogue written out as a table. The parameterized
 * test runs once per row, and each run starts the engine on the real content directory, loads the
 * kind's three star versions and checks their Plantsx attributes. With 25 rows this covers 75
 * plants, so a change to a plant's code, name, bonds or listed numbers has to be made in both the
 * content and the table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "plants/Plantsx.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

// The catalogue of the 25 kinds: code, name, bonds in the catalogue's order, and where the catalogue
// gives them, health and attack by star (one attack for all stars where it gives one number).
struct Kind {
  const char* code;
  const char* name;
  std::vector<std::string> bonds;
  // An empty optional means the value is not checked, which differs from H{0, 0, 0}, where an
  // attack of zero is required. A list that is given needs three entries, since the test indexes
  // it by star - 1 without a bounds check.
  std::optional<std::vector<int>> health;
  std::optional<std::vector<int>> attack;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Kind's namespace.
// Failures then show the code and name instead of raw bytes.
void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.code << " " << kind.name; }

using H = std::vector<int>;
const Kind kRoster[] = {
    {"1001", "豌豆射手", {"绿叶", "射手"}, H{300, 400, 500}, H{20, 20, 20}},
    {"1002", "坚果墙", {"韧皮", "肉盾"}, H{4000, 8000, 12000}, std::nullopt},
    {"1003", "小喷菇", {"菌王", "格斗"}, H{300, 400, 500}, H{20, 40, 80}},
    {"1004", "阳光菇", {"菌王", "金光"}, H{300, 400, 500}, std::nullopt},
    {"1005", "卷心菜", {"绿叶", "投手"}, H{300, 400, 500}, H{40, 80, 160}},
    {"2001", "玉米投手", {"玉米", "金光", "投手"}, H{300, 400, 500}, H{40, 80, 160}},
    {"2002", "寒冰射手", {"冰霜", "射手"}, H{300, 400, 500}, H{20, 20, 20}},
    {"2003", "地刺", {"尖刺", "肉盾", "格斗"}, H{300, 900, 2700}, H{10, 30, 60}},
    {"2004", "叶子保护伞", {"绿叶", "护卫"}, H{300, 600, 1200}, std::nullopt},
    {"2005", "胆小菇", {"菌王", "射手"}, H{300, 400, 500}, H{20, 40, 80}},
    {"3001", "仙人掌", {"绿叶", "尖刺", "射手"}, std::nullopt, std::nullopt},
    {"3002", "西瓜投手", {"绿叶", "群攻", "投手"}, H{300, 400, 500}, H{52, 104, 208}},
    {"3003", "磁力菇", {"菌王", "辅助"}, std::nullopt, std::nullopt},
    {"3004", "火灯花", {"金光", "辅助"}, std::nullopt, std::nullopt},
    {"3005", "大蒜", {"肉盾", "护卫"}, std::nullopt, std::nullopt},
    {"4001", "杨桃", {"金光", "射手"}, std::nullopt, std::nullopt},
    {"4002", "寒冰西瓜投手", {"冰霜", "群攻", "投手"}, std::nullopt, std::nullopt},
    {"4003", "火炬树桩", {"辅助", "肉盾", "韧皮"}, std::nullopt, std::nullopt},
    {"4004", "大喷菇", {"菌王", "群攻"}, std::nullopt, std::nullopt},
    {"4005", "三叶草", {"绿叶", "辅助"}, H{300, 400, 500}, H{0, 0, 0}},
    {"5001", "香蒲", {"追踪", "尖刺", "射手"}, std::nullopt, std::nullopt},
    {"5002", "忧郁蘑菇", {"菌王", "群攻", "格斗"}, std::nullopt, std::nullopt},
    {"5003", "玉米加农炮", {"追踪", "玉米"}, std::nullopt, std::nullopt},
    {"5004", "大嘴花", {"吞噬", "肉盾", "格斗"}, std::nullopt, std::nullopt},
    {"5005", "金盏花", {"金钱", "金光", "辅助"}, std::nullopt, std::nullopt},
};

class RosterTest : public EngineFixture, public ::testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override { Restart(FIVEROWS_CONTENT_DIR); }
};

TEST_P(RosterTest, EveryStarOfTheKindIsTheCataloguesPlant) {
  const Kind& kind = GetParam();
  for (int star = 1; star <= 3; ++star) {
    const std::string path = "plants/" + std::string(kind.code) + "_" + std::to_string(star);
    const GameObject* plant = Resources::Load<GameObject>(path);
    ASSERT_NE(plant, nullptr) << path;
    const Plantsx* attributes = plant->GetComponent<Plantsx>();
    ASSERT_NE(attributes, nullptr) << path;
    EXPECT_EQ(attributes->plantCode, kind.code) << path;
    EXPECT_EQ(attributes->xsname, kind.name) << path;
    const std::string& name = attributes->plantname;
    // Takes what follows the last underscore, so a name ending in "_2" yields "2". Without an
    // underscore, rfind gives npos, adding 1 wraps to 0, and the whole name is compared, which
    // fails unless it is just the star number.
    EXPECT_EQ(name.substr(name.rfind('_') + 1), std::to_string(star)) << path << " is named for its star";
    EXPECT_EQ(attributes->bonds, kind.bonds) << path;
    const auto i = static_cast<std::size_t>(star - 1);
    if (kind.health) {
      EXPECT_EQ(attributes->health, (*kind.health)[i]) << path;
    }
    if (kind.attack) {
      EXPECT_EQ(attributes->attackPower, (*kind.attack)[i]) << path;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RosterTest, ::testing::ValuesIn(kRoster),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string("Kind") + info.param.code; });

}  // namespace
}  // namespace fr::test
