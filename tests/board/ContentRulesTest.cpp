/*
 * Loads the shipped content untouched, then once per table entry with one JSON file written over a
 * fresh copy of it, and checks that the load stops with the expected ContentError. An entry
 * carries the file, its new text and the expected path and problem, so a new rule needs only
 * another BadContent. Two string builders wrap a few fields in a base-and-set document, which
 * leaves the rest of the template or scene as shipped. Paths and messages are compared whole, so
 * rewording one in the loader fails the cases here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/EngineFixture.h"

namespace fr::test {
namespace {

// Content the game cannot run on is stopped at load, naming the file and the JSON path: indices outside
// their lists, integers outside their fields' ranges, and references to the wrong kind of template.
struct BadContent {
  // Becomes the suffix of the test's name through the lambda that ends the table, so it must be
  // unique and made of letters and digits.
  const char* name;
  const char* file;  // written over the shipped content
  std::string text;
  // List entries count from 0: LootNamingAPlant has a sound first drop and a wrong second one,
  // hence dropItems/1.
  const char* pointer;
  std::string problem;
};

// A template variant of `base` that sets `fields` on its root's `component`.
std::string Variant(const std::string& base, const std::string& component, const std::string& fields) {
  // Nothing stands before the #, which addresses the root. With "cards/1001", "SuijiCard" and
  // {"needSun": -1} the text is {"base": "cards/1001", "set": {"#SuijiCard": {"needSun": -1}}}, so
  // the error path begins /set/#SuijiCard. The fields are pasted in unescaped and must be a
  // complete JSON object.
  return R"({"base": ")" + base + R"(", "set": {"#)" + component + R"(": )" + fields + "}}";
}
// The battle scene with `fields` set on the component of one of its objects.
std::string BattleWith(const std::string& path, const std::string& fields) {
  // Here the path is the whole key, object and component joined by #, as in "GoldLight#BondJg".
  return R"({"base": "Battle", "set": {")" + path + R"(": )" + fields + "}}";
}

class ContentRulesTest : public EngineFixture, public ::testing::WithParamInterface<BadContent> {};

// The control for the cases below: they alter copies of this content, so if it failed by itself
// their errors would prove nothing.
TEST_F(ContentRulesTest, TheShippedContentLoads) { EXPECT_EQ(RestartError(FIVEROWS_CONTENT_DIR), ""); }

TEST_P(ContentRulesTest, BadContentStopsTheLoadAtItsPath) {
  const BadContent& c = GetParam();
  TempContent files;
  // Copied first and overwritten after: without an overwrite option, copy throws when a target
  // file already exists. The shipped directory itself is never written to.
  std::filesystem::copy(FIVEROWS_CONTENT_DIR, files.path(), std::filesystem::copy_options::recursive);
  files.Write(c.file, c.text);
  try {
    Restart(files.path());
    // Reached only when nothing was thrown; without it a value the loader accepts would pass with
    // no expectation checked.
    ADD_FAILURE() << "the load went through";
  } catch (const ContentError& e) {
    // The error must name the file that sets the bad value, not the base it builds on.
    EXPECT_EQ(e.file(), (files.path() / c.file).string());
    EXPECT_EQ(e.jsonPath(), c.pointer);
    EXPECT_EQ(e.problem(), c.problem);
  }
}

// The three prefixes end where the rejected value goes, so a case appends it: kCount + "-1".
const std::string kCount = "expected an integer from 0 to 100, got ";
const std::string kPrice = "expected an integer from 0 to 1000000, got ";
const std::string kIndex = "expected an integer from 0 to 9999, got ";
const char* kZombie = "zombies/NormalZombie";

// The values sit at and far beyond the edges. With 35 waves the positions run from 0 to 34, so -1
// and 35 are the nearest misses; adding a wave to the shipped content changes these messages and
// makes 35 valid. LootCountsReversed uses 3 and 2, both inside 0 to 100, so only their order is at
// fault, and the maximum is blamed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentRulesTest,
    ::testing::Values(
        BadContent{"WaveBeforeTheFirst", "scenes/BossFight.json", BattleWith("ZombieSpawner#ZombieSpawner", R"({"currentWaveIndex": -1})"),
                   "/set/ZombieSpawner#ZombieSpawner/currentWaveIndex",
                   "expected the position of one of the 35 waves, from 0 to 34, got -1"},
        BadContent{"WaveAtIntMin", "scenes/BossFight.json",
                   BattleWith("ZombieSpawner#ZombieSpawner", R"({"currentWaveIndex": -2147483648})"),
                   "/set/ZombieSpawner#ZombieSpawner/currentWaveIndex",
                   "expected the position of one of the 35 waves, from 0 to 34, got -2147483648"},
        BadContent{"WavePastTheLast", "scenes/BossFight.json", BattleWith("ZombieSpawner#ZombieSpawner", R"({"currentWaveIndex": 35})"),
                   "/set/ZombieSpawner#ZombieSpawner/currentWaveIndex",
                   "expected the position of one of the 35 waves, from 0 to 34, got 35"},
        BadContent{"NegativePlantIndex", "templates/bad.json", Variant("cards/1001", "SuijiCard", R"({"plantIndex": -1})"),
                   "/set/#SuijiCard/plantIndex", kIndex + "-1"},
        BadContent{"PriceAtIntMin", "templates/bad.json", Variant("cards/1001", "SuijiCard", R"({"needSun": -2147483648})"),
                   "/set/#SuijiCard/needSun", kPrice + "-2147483648"},
        BadContent{"PriceBelowZero", "templates/bad.json", Variant("cards/1001", "SuijiCard", R"({"needSun": -1})"),
                   "/set/#SuijiCard/needSun", kPrice + "-1"},
        BadContent{
            "LootCountAtIntMax", "templates/bad.json",
            Variant(kZombie, "ZombieHealth", R"({"dropItems": [{"prefab": {"template": "items/101"}, "maxDropCount": 2147483647}]})"),
            "/set/#ZombieHealth/dropItems/0/maxDropCount", kCount + "2147483647"},
        BadContent{"LootCountBeyondAFrame", "templates/bad.json",
                   Variant(kZombie, "ZombieHealth", R"({"dropItems": [{"maxDropCount": 100000}]})"),
                   "/set/#ZombieHealth/dropItems/0/maxDropCount", kCount + "100000"},
        BadContent{"LootCountsReversed", "templates/bad.json",
                   Variant(kZombie, "ZombieHealth", R"({"dropItems": [{"minDropCount": 3, "maxDropCount": 2}]})"),
                   "/set/#ZombieHealth/dropItems/0/maxDropCount", "expected at least minDropCount (3), got 2"},
        BadContent{"LootNamingAPlant", "templates/bad.json",
                   Variant(kZombie, "ZombieHealth",
                           R"({"dropItems": [{"dropChance": 1}, {"prefab": {"template": "plants/1001_1"}, "dropChance": 1}]})"),
                   "/set/#ZombieHealth/dropItems/1/prefab", "expected a template of an item (with an Item), got 豌豆射手_1"},
        BadContent{"SunsBeyondAFrame", "scenes/BossFight.json", BattleWith("SunSpawner#SunSpawner", R"({"yanggShu": 1000000})"),
                   "/set/SunSpawner#SunSpawner/yanggShu", kCount + "1000000"},
        BadContent{"StartingSunAtIntMin", "scenes/BossFight.json",
                   BattleWith("GameManager#SunValueManager", R"({"totalValue": -2147483648})"),
                   "/set/GameManager#SunValueManager/totalValue", "expected an integer from 0 to 2147483647, got -2147483648"},
        BadContent{"NegativePrizeCap", "scenes/BossFight.json", BattleWith("GoldLight#BondJg", R"({"maxLivePrizes": -1})"),
                   "/set/GoldLight#BondJg/maxLivePrizes", kCount + "-1"},
        BadContent{"BondEffectThatIsNoBondEffect", "templates/bad.json",
                   Variant("bonds/BondRegistry", "Jbuimanager",
                           R"({"bondRecords": [{"name": "射手", "effectType": "BondSs"}, {"name": "x", "effectType": "Camera"}]})"),
                   "/set/#Jbuimanager/bondRecords/1/effectType", "\"Camera\" is not a bond effect's component type"},
        BadContent{"BondEffectOfNoType", "templates/bad.json",
                   Variant("bonds/BondRegistry", "Jbuimanager", R"({"bondRecords": [{"name": "x", "effectType": "Nope"}]})"),
                   "/set/#Jbuimanager/bondRecords/0/effectType", "\"Nope\" is not a bond effect's component type"},
        BadContent{
            "ShopTierHoldingAZombie", "templates/bad.json",
            Variant("board/Shop", "PlantsJ", R"({"prefabList3f": [{"template": "cards/3001"}, {"template": "zombies/NormalZombie"}]})"),
            "/set/#PlantsJ/prefabList3f/1", "expected a template of a shop card (with a SuijiCard), got NormalZombie"}),
    [](const ::testing::TestParamInfo<BadContent>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fr::test
