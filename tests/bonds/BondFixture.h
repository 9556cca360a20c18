/*
 * Gives bond tests a small world built from temporary content. SetUp registers the test effects,
 * writes the content files, restarts the engine on them, and only then builds the canvas, the
 * registry with its panel, and the bond list, because each step uses what the one before it made.
 * Tests then put plants down with Place and read the outcome through Entry, ListOrder and
 * EffectOf. The raw pointers at the end are set by SetUp and shared by these helpers.
 */
#pragma once
// A bond list and registry on a screen canvas, driven by direct calls: the shipped seventeen records with
// their effect classes swapped for test effects (TestBondSs for BondSs, ...), an entry template with
// icon, labels and button, pictures for every bond but "冰霜", the colour levels of two bonds, and the
// info panel with its five labels. Plants are bare Plantsx objects placed and removed by hand.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bonds/TestBondEffect.h"
#include "bonds/registry/BondColorConfigManager.h"
#include "bonds/registry/BondDisplaySystem.h"
#include "bonds/registry/BondItemUI.h"
#include "bonds/registry/Jbuimanager.h"
#include "plants/Plantsx.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace fr::test {

// A file that can't be opened gives an empty string and no error, so a wrong path shows up only
// later, when the records are used.
inline std::string ReadShipped(const std::string& relative) {
  std::ifstream in(std::string(FIVEROWS_CONTENT_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class BondFixture : public EngineFixture {
 protected:
  void SetUp() override {
    // These names must match the ones the rewrite below makes from the shipped records. A new
    // shipped effect class needs its "Test" name added here too.
    for (auto registerEffect :
         {&RegisterTestBondEffect<"TestBondSs">, &RegisterTestBondEffect<"TestBondLy">, &RegisterTestBondEffect<"TestBondZz">,
          &RegisterTestBondEffect<"TestBondRd">, &RegisterTestBondEffect<"TestBondRp">, &RegisterTestBondEffect<"TestBondJw">,
          &RegisterTestBondEffect<"TestBondGdz">, &RegisterTestBondEffect<"TestBondTs">, &RegisterTestBondEffect<"TestBondJc">,
          &RegisterTestBondEffect<"TestBondYm">, &RegisterTestBondEffect<"TestBondBs">, &RegisterTestBondEffect<"TestBondQg">,
          &RegisterTestBondEffect<"TestBondJgzi">, &RegisterTestBondEffect<"TestBondHw">, &RegisterTestBondEffect<"TestBondFz">}) {
      registerEffect();
    }
    files.Write("project.json", R"({"tags": ["BattlePosition"], "layers": ["UI"], "sortingLayers": ["Row1"]})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    std::string records = ReadShipped("templates/bonds/BondRegistry.json");
    // The searched text up to the opening quote of the value is 15 characters long, so inserting
    // at `at + 15` turns "BondSs" into "TestBondSs". Moving on by 20 lands inside the word just
    // changed, past the start of this match, so no record is rewritten twice. Records with an
    // empty effectType don't match and stay empty.
    for (std::size_t at = 0; (at = records.find("\"effectType\": \"Bond", at)) != std::string::npos; at += 20) {
      records.insert(at + 15, "Test");
    }
    files.Write("templates/Registry.json", records);
    // Both rows carry the same bond code with different levels, 5/6/7 and 1/2/3, so the levels a
    // lookup returns show which row it used.
    files.Write("templates/Colors.json", R"({"name": "Colors", "components": [{"type": "BondColorConfigManager",
      "bondConfigs": [{"bondCode": "绿叶", "grayLevel": 5, "yellowLevel": 6, "redLevel": 7},
                      {"bondCode": "绿叶", "grayLevel": 1, "yellowLevel": 2, "redLevel": 3}]}]})");
    // The BondItemUI fields refer to the children by name, so "Icon", "Name" and "Level" must be
    // renamed in both places or not at all.
    files.Write("templates/BondItem.json", R"({"name": "BondItem", "components": [
      {"type": "RectTransform", "sizeDelta": [260, 44]}, {"type": "Image"}, {"type": "Button"},
      {"type": "BondItemUI", "icon": "Icon", "nameText": "Name", "levelText": "Level", "toggleUIButton": "#Button"}],
      "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                   {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                   {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
    // An entry without a BondItemUI. SetUp doesn't assign it; a test that wants it sets it as the
    // list's prefab itself.
    files.Write("templates/BareEntry.json", R"({"name": "BareEntry", "components": [{"type": "RectTransform"}]})");
    for (const char* code :
         {"射手", "绿叶", "追踪", "肉盾", "韧皮", "格斗", "菌王", "投手", "尖刺", "玉米", "群攻", "护卫", "金光", "辅助", "吞噬", "金钱"}) {
      files.Write(std::string("sprites/Icons/") + code + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    }
    // Everything above has to be on disk by now, since the templates loaded below come from this
    // folder.
    Restart(files.path());

    GameObject* eye = Make("Camera");
    eye->tag = "MainCamera";
    Add<Camera>(eye);
    canvas = Make("Canvas");
    Add<RectTransform>(canvas);
    Add<Canvas>(canvas);
    list = Make("List", canvas);
    Add<RectTransform>(list);
    Add<VerticalLayoutGroup>(list);
    money = Make("Money", canvas);
    registry = Instantiate(Resources::Load<GameObject>("Registry"))->GetComponent<Jbuimanager>();
    Instantiate(Resources::Load<GameObject>("Colors"));
    // Needs `registry`, whose fields it fills.
    MakePanel();
    // Wired before it wakes, as scene data would be.
    GameObject* system = Make("Bonds");
    system->SetActive(false);
    bonds = Add<BondDisplaySystem>(system);
    bonds->content.Reset(list->GetComponent<RectTransform>());
    bonds->bondItemPrefab.Reset(Resources::Load<GameObject>("BondItem"));
    bonds->moneyBondUIElement.Reset(money);
    system->SetActive(true);
    Step();
    // Drops what the setup logged, so a test counts only its own messages.
    log.Clear();
  }

  void MakePanel() {
    panel = Make("Panel", canvas);
    Add<RectTransform>(panel);
    registry->uiPanel.Reset(panel);
    auto label = [&](const char* name) {
      GameObject* object = Make(name, panel);
      Add<RectTransform>(object);
      return Add<Text>(object);
    };
    registry->nameText.Reset(label("Name"));
    registry->descriptionText.Reset(label("Description"));
    registry->levelText.Reset(label("Level"));
    registry->requiredPlantText.Reset(label("RequiredPlant"));
    registry->addPowerText.Reset(label("AddPower"));
  }

  // Builds the plant without telling the bond list; Place does that as well. Without a name, code
  // "1001" gives an object called "Plant 1001", so two plants of one code share a name unless the
  // caller passes one.
  Plantsx* MakePlant(const std::string& code, std::vector<std::string> bondList, const std::string& name = {}) {
    auto* plant = Add<Plantsx>(Make(name.empty() ? "Plant " + code : name));
    plant->plantCode = code;
    plant->bonds = std::move(bondList);
    return plant;
  }
  // A plant of `code` put on the field.
  Plantsx* Place(const std::string& code, std::vector<std::string> bondList) {
    Plantsx* plant = MakePlant(code, std::move(bondList));
    bonds->OnPlantPlaced(plant, true);
    return plant;
  }

  // Null when the bond has no entry. Using find keeps the question from adding one to the map.
  BondItemUI* Entry(const std::string& bond) const {
    const auto it = bonds->displayedBonds.find(bond);
    return it == bonds->displayedBonds.end() ? nullptr : it->second.get();
  }
  // The bond codes of the list's active entries, top first.
  std::vector<std::string> ListOrder() const {
    std::vector<std::string> codes;
    // Sibling order under the list is the order on screen, which is why this walks the children
    // and not displayedBonds. Hidden entries and children without a BondItemUI are passed over.
    for (Transform* child : list->transform()->children()) {
      if (const auto* entry = child->gameObject()->GetComponent<BondItemUI>(); entry && child->gameObject()->activeSelf()) {
        codes.push_back(entry->bond);
      }
    }
    return codes;
  }
  // Effect must be the exact test type for the bond, such as ShooterEffect for "TestBondSs"; its
  // `level` and `applied` then show what the plant was given.
  template <class Effect>
  static Effect* EffectOf(const Plantsx* plant) {
    return plant->gameObject()->GetComponent<Effect>();
  }

  TempContent files;
  GameObject* canvas = nullptr;
  GameObject* list = nullptr;
  GameObject* money = nullptr;
  GameObject* panel = nullptr;
  Jbuimanager* registry = nullptr;
  BondDisplaySystem* bonds = nullptr;
};

using ShooterEffect = TestBondEffect<"TestBondSs">;

}  // namespace fr::test
