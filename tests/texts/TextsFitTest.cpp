// Every text a player reads fits its box at the design resolution (1920x1080, where a font size is
// pixels), in each language. The shipped scenes and templates are laid out headless and each Chinese text
// is measured as it would be drawn; boxes the code fills at run time are measured with every text they may
// be given, taken from the same fields the code reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/planting/PlantingSystem.h"
#include "bonds/registry/Jbuimanager.h"
#include "plants/Plantsx.h"
#include "platform/content/Resources.h"
#include "platform/content/Texts.h"
#include "platform/core/Format.h"
#include "platform/core/Utf8.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/LabelCache.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "presentation/bestiary/BestiaryManager.h"
#include "presentation/history/RunHistory.h"
#include "presentation/history/RunHistoryPanel.h"
#include "presentation/info/HoverTooltip.h"
#include "presentation/info/NextWavePanel.h"
#include "presentation/info/PlantInfoDisplay.h"
#include "presentation/info/UIManager.h"
#include "support/EngineFixture.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

namespace fs = std::filesystem;

// A world canvas scaled by 0.01 therefore comes out at one pixel for each of its own units.
constexpr float kWorldPixels = 100.0f;  // the scenes' cameras show 100 pixels a unit
constexpr float kSlack = 2.0f;          // pixels a text may pass its box by

// The templates below `folder` (recursively), as Resources names them.
std::vector<std::string> Templates(const std::string& folder) {
  // Turns "<root>/plants/a.json" into "plants/a": relative to the templates folder, without
  // extension, with forward slashes on every platform.
  std::vector<std::string> names;
  const fs::path root = fs::path(FIVEROWS_CONTENT_DIR) / "templates";
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    if (entry.path().extension() != ".json") continue;
    names.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
  }
  // Directory iteration has no fixed order; sorting keeps the order of checks and reports the same
  // from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

// Loads the templates through Resources, so call it after Start(). Templates without a Plantsx, or
// with an empty name, are left out.
std::vector<const Plantsx*> ShippedPlants() {
  std::vector<const Plantsx*> plants;
  for (const std::string& name : Templates("plants")) {
    const GameObject* plant = Resources::Load<GameObject>(name);
    if (const Plantsx* p = plant ? plant->GetComponent<Plantsx>() : nullptr; p && !p->xsname.empty()) plants.push_back(p);
  }
  return plants;
}

// Runs each test once per language, the parameter being the language code. Check() only collects
// what does not fit, and each test asserts on the collection at its end, so one run lists all the
// overflows it found.
class TextsFitTest : public EngineFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  // Set up once for the suite and shared by its tests. Each test's label cache is destroyed with
  // its fixture, before the suite takes SDL down.
  static void SetUpTestSuite() { sdl_ = std::make_unique<sdl::SdlSystem>(true); }
  static void TearDownTestSuite() { sdl_.reset(); }

  void SetUp() override {
    const sdl::FontFace chinese = sdl::LocateFont("");
    // Text widths need a real font. The test is skipped only when neither a Chinese nor a Latin
    // one is found; TearDown still runs then.
    if (chinese.file.empty() && sdl::LocateLatinFont().file.empty()) GTEST_SKIP() << "no font is installed";
    cache_ = std::make_unique<sdl::LabelCache>(nullptr, chinese);
  }
  // The language choice is global and outlives the fixture, so Chinese is put back for whatever
  // test runs next.
  void TearDown() override { Texts::Use(Texts::kChinese, FIVEROWS_CONTENT_DIR); }

  void Start() {
    Restart(FIVEROWS_CONTENT_DIR);
    ASSERT_TRUE(Texts::Use(GetParam(), FIVEROWS_CONTENT_DIR));
  }
  // Each scene gets a fresh engine, so nothing from the scene before is measured again. The two
  // frames let the scene's scripts run before the boxes are laid out.
  void LoadScene(const std::string& name) {
    Start();
    ASSERT_TRUE(engine().LoadSceneNow(name)) << name;
    Step(2);
    LayOutAll();
  }
  // Hidden panels' canvases too, so that every box has its rectangle.
  void LayOutAll() {
    for (Canvas* canvas : scene().FindObjectsOfType<Canvas>(true)) canvas->Layout(true);
  }

  // Measures `text` as `box` would draw it and notes where it passes the box.
  void Check(const Text* box, const std::string& text, const std::string& context) {
    // Boxes a component leaves unassigned are passed over, as are texts without Chinese
    // characters. The test uses the Chinese form even for English, because it is the key
    // Texts::Show looks up.
    if (!box || !HasHan(text)) return;
    const Canvas* canvas = box->canvas();
    // Screen pixels for one unit of the box. The absolute value keeps a mirrored box measurable,
    // and the vertical scale serves for both directions.
    const float unit =
        std::abs(box->transform()->lossyScale().y) * (canvas && canvas->renderMode == RenderMode::WorldSpace ? kWorldPixels : 1.0f);
    // Font size 24 at a scale of 0.01 on a world canvas gives 24 x 0.01 x 100 = 24 pixels.
    const int pixelSize = static_cast<int>(std::lround(box->fontSize * unit));
    if (pixelSize < 4) return;  // too small to be drawn at all
    const RectTransform* rect = box->rectTransform();
    const Vector2 size = rect ? rect->size() : Vector2{100, 100};
    const float width = size.x * unit;
    const float height = size.y * unit;
    const std::string shown = Texts::Show(text);
    // Only a wrapping box hands over its width; 0 asks for unwrapped lines. A 200 x 50 box at unit
    // 0.5 is 100 x 25 pixels, so a text of 102 x 27 still passes and one 103 wide is reported.
    const auto [w, h] = cache_->Measure(shown, pixelSize, box->wrap ? static_cast<int>(width) : 0);
    // A wrapping text keeps to its width but for a word longer than the line.
    if (w <= width + kSlack && h <= height + kSlack) return;
    const std::string line = Format("\n  {0} {1}: \"{2}\" is {3}x{4} px at {5} px in a {6}x{7} box{8}", context, box->gameObject()->path(),
                                    shown, w, h, pixelSize, std::lround(width), std::lround(height), box->wrap ? " (wrapping)" : "");
    // The same box and text can come round several times, for instance in the nested loops over
    // tooltips; identical lines are reported once per context.
    if (reported_.insert(line).second) overflows_ += line;
  }
  void CheckAll(const std::string& context) {
    for (const Text* text : scene().FindObjectsOfType<Text>(true)) Check(text, text->text, context);
  }

  // The boxes the code fills, each with every text its component may give it.
  void CheckFilledBoxes(const std::string& context) {
    for (const UIManager* tips : scene().FindObjectsOfType<UIManager>(true)) {
      for (const UIManager::TooltipRow& row : tips->tooltipRows) {
        Check(tips->tooltipNameText.get(), row.name, context + " item " + std::to_string(row.id));
        Check(tips->tooltipDescriptionText.get(), row.description, context + " item " + std::to_string(row.id));
        Check(tips->tooltipSpecialEffectText.get(), row.specialEffect, context + " item " + std::to_string(row.id));
      }
      // Hover tooltips have no boxes of their own here: their texts are measured in the name and
      // description boxes of each UIManager.
      for (const HoverTooltip* hover : scene().FindObjectsOfType<HoverTooltip>(true)) {
        Check(tips->tooltipNameText.get(), hover->title, context + " hover");
        Check(tips->tooltipDescriptionText.get(), hover->text, context + " hover");
      }
    }
    for (const BestiaryManager* bestiary : scene().FindObjectsOfType<BestiaryManager>(true)) {
      for (const BestiaryManager::EntryRow& row : bestiary->entryRows) {
        Check(bestiary->nameText.get(), row.name, context + " bestiary " + std::to_string(row.id));
        Check(bestiary->descriptionText.get(), row.description, context + " bestiary " + std::to_string(row.id));
      }
    }
    for (const Jbuimanager* bonds : scene().FindObjectsOfType<Jbuimanager>(true)) {
      for (const BondInfo& bond : bonds->bondRecords) {
        Check(bonds->nameText.get(), bond.name, context + " bond");
        Check(bonds->descriptionText.get(), bond.description, context + " bond " + bond.name);
        Check(bonds->requiredPlantText.get(), Format("所需植物: {0}", bond.requiredPlant), context + " bond " + bond.name);
        // Four digits stand in for a large bonus, and only for bonds that show one.
        if (bond.showAddPower) Check(bonds->addPowerText.get(), Format("增加的攻击力：{0}", 9999), context + " bond " + bond.name);
      }
    }
    for (const PlantInfoDisplay* info : scene().FindObjectsOfType<PlantInfoDisplay>(true)) {
      for (const Plantsx* plant : ShippedPlants()) {
        Check(info->plantNameText.get(), plant->xsname, context + " plant");
        Check(info->gongnText.get(), plant->gn, context + " plant " + plant->xsname);
        // Joins the bonds into one line, "a | b" for two, with no separator before the first; a
        // plant with many bonds gives the longest line.
        std::string joined;
        for (const std::string& bond : plant->bonds) joined += (joined.empty() ? "" : " | ") + bond;
        Check(info->bondsText.get(), joined, context + " plant " + plant->xsname);
      }
      // The texts that do not come from a plant's own fields, with a three-digit amount for the
      // sell button.
      Check(info->bondsText.get(), "无羁绊", context + " plant");
      Check(info->sellText.get(), "出售", context + " plant");
      Check(info->sellText.get(), Format("出售 (+{0})", 999), context + " plant");
    }
    for (const NextWavePanel* next : scene().FindObjectsOfType<NextWavePanel>(true)) {
      Check(next->title.get(), next->bossTitle, context + " next wave");
      // The inner Format makes "无尽-99", which then fills the placeholder in the panel's own title
      // format.
      Check(next->title.get(), Format(next->titleFormat, Format("无尽-{0}", 99)), context + " next wave");
      Check(next->countdown.get(), next->waitingText, context + " next wave");
      Check(next->countdown.get(), Format(next->countdownFormat, 99), context + " next wave");
    }
    for (const ZombieSpawner* spawner : scene().FindObjectsOfType<ZombieSpawner>(true)) {
      Check(spawner->waveNumberText.get(), Format("阶段: {0}", Format("无尽-{0}", 99)), context + " wave");
    }
    for (const PlantingSystem* board : scene().FindObjectsOfType<PlantingSystem>(true)) {
      // Two digits on both sides of the slash make the line as wide as these counts get in this
      // check.
      Check(board->levelText.get(), Format("种植种类：{0}/{1}", 10, 10), context + " board");
    }
  }

  // One line per text that passes its box; empty means that everything fits.
  std::string overflows_;

 private:
  static inline std::unique_ptr<sdl::SdlSystem> sdl_;
  std::unique_ptr<sdl::LabelCache> cache_;
  std::set<std::string> reported_;
};

TEST_P(TextsFitTest, EveryTextOfTheShippedScenesFitsItsBox) {
  for (const std::string name : {"Menu", "Battle", "Endless", "Skirmish", "BossFight"}) {
    LoadScene(name);
    CheckAll(name);
    CheckFilledBoxes(name);
  }
  // Asserted after all five scenes, so an overflow in the first does not hide those in the last.
  EXPECT_TRUE(overflows_.empty()) << overflows_;
}

TEST_P(TextsFitTest, EveryTextOfTheTemplatesMadeInPlayFitsItsBox) {
  Start();
  // A canvas for templates that are mere pieces of interface: without a parent canvas they would
  // have nothing to be laid out in.
  GameObject* screen = Make("Screen");
  Add<RectTransform>(screen);
  Add<Canvas>(screen);
  std::vector<std::string> names;
  for (const char* folder : {"ui", "Enhancements", "cards", "plants", "board"}) {
    for (const std::string& name : Templates(folder)) names.push_back(name);
  }
  for (const std::string& name : names) {
    const GameObject* original = Resources::Load<GameObject>(name);
    ASSERT_NE(original, nullptr) << name;
    // A template with a RectTransform goes under the screen canvas; others, such as objects of the
    // board, stand at the root and are measured in whatever canvases they carry.
    GameObject* copy = Instantiate(original, original->GetComponent<RectTransform>() ? screen->transform() : nullptr);
    // A frame for the copy's own scripts, which may fill in texts, before its boxes are laid out
    // and measured.
    Step();
    LayOutAll();
    for (const Text* text : copy->GetComponentsInChildren<Text>(true)) Check(text, text->text, name);
    Destroy(copy);
    // Completes the destruction, so copies do not pile up and get laid out again with each later
    // template.
    Step();
  }
  EXPECT_TRUE(overflows_.empty()) << overflows_;
}

TEST_P(TextsFitTest, AFullHistoryRowFitsItsLine) {
  Start();
  const RunHistory history(configDir());
  // Starts from an empty history, so the rows come from the records appended below.
  std::filesystem::remove(history.file());
  // The kinds with the longest names (one each: a plant's stars share its name), each twice at the top
  // star, and more kinds than a row names.
  std::vector<std::string> kinds;
  for (const Plantsx* plant : ShippedPlants()) {
    if (std::find(kinds.begin(), kinds.end(), plant->xsname) == kinds.end()) kinds.push_back(plant->xsname);
  }
  // Longest first, by the bytes of the name as shown in the current language. The order can
  // therefore differ between English and Chinese.
  std::sort(kinds.begin(), kinds.end(),
            [](const std::string& a, const std::string& b) { return Texts::Show(a).size() > Texts::Show(b).size(); });
  // The loop below takes the first 12 kinds by index, so a shorter list would be read past its
  // end.
  ASSERT_GT(kinds.size(), 12u);
  nlohmann::ordered_json lawn = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < 12; ++i) {
    // Two plants of each kind make 12 x 2 = 24 entries, so a row has to deal with repeated kinds
    // as well as with too many.
    for (int twice = 0; twice < 2; ++twice) lawn.push_back({{"plant", kinds[i]}, {"star", 3}, {"items", nlohmann::json::array()}});
  }
  for (const char* mode : {"battle", "endless"}) {
    for (const char* outcome : {"won", "lost", "quit"}) {
      // Two modes by three outcomes give six records, each with a name of its own such as
      // "battlewon". The figures are wide on purpose: 5999 seconds is 99:59, and the seed is the
      // largest 32-bit value.
      ASSERT_TRUE(history.Append({{"mode", mode},
                                  {"outcome", outcome},
                                  {"wave", "无尽-99"},
                                  {"wavesCleared", 99},
                                  {"gameSeconds", 5999.0},
                                  {"kills", 99999},
                                  {"seed", 4294967295ull},
                                  {"date", "2027-12-31T23:59:59Z"},
                                  {"lawn", lawn}},
                                 std::string(mode) + outcome));
    }
  }
  // Made only after the records are written, so they are there when the panel is switched on and
  // fills its rows.
  GameObject* root = Instantiate(Resources::Load<GameObject>("ui/History"));
  ASSERT_NE(root, nullptr);
  root->SetActive(true);
  Step();
  LayOutAll();
  const RunHistoryPanel* panel = root->GetComponent<RunHistoryPanel>();
  ASSERT_NE(panel, nullptr);
  for (const RunHistoryPanel::Row& row : panel->rows) {
    // The " +" shows that the row was cut short and ends in a count. Without it the row would not
    // be the crowded case this test is meant to measure.
    ASSERT_NE(row.text->text.find(" +"), std::string::npos) << "the lawn is longer than a row names: " << row.text->text;
    Check(row.text.get(), row.text->text, "ui/History");
  }
  EXPECT_TRUE(overflows_.empty()) << overflows_;
}

// The name function puts the language at the end of each test's name, as in ".../en", so a failure
// tells which language overflows.
INSTANTIATE_TEST_SUITE_P(Languages, TextsFitTest, ::testing::Values("en", "zh"), [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace fr::test
