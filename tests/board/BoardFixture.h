#pragma once
// A small board driven by injected mouse input: a camera at the origin (100 pixels per unit), a row of
// field positions at y 1 and a row of bench positions at y -2, the planting system with its hooks, the
// bond count (with a bare entry template and the "射手" picture, so that bond shows), the info panel and
// the drag-and-drop system handed the board by the game manager.
#include <string>
#include <vector>

#include "board/planting/GameManager.h"
#include "board/planting/PlantingSystem.h"
#include "board/planting/SjplantManager.h"
#include "board/sun/SunValueManager.h"
#include "bonds/registry/BondDisplaySystem.h"
#include "equipment/DragAndDropSystem.h"
#include "plants/Plantsx.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "presentation/info/PlantInfoDisplay.h"
#include "support/EngineFixture.h"

namespace fr::test {

class BoardFixture : public EngineFixture {
 protected:
  static constexpr int kPositions = 7;

  void SetUp() override {
    files.Write("project.json", ProjectSettings());
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    for (const char* name : {"Hint", "BenchHint", "Arrow", "Dirt"}) {
      files.Write(std::string("templates/") + name + ".json", std::string(R"({"name": ")") + name + R"("})");
    }
    files.Write("templates/BondItem.json", R"({"name": "BondItem", "components": [{"type": "BondItemUI"}]})");
    files.Write("sprites/Icons/射手.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    Restart(files.path());
    plantClip.path = "plant";

    GameObject* eye = Make("Camera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition({0, 0, -10});
    Add<Camera>(eye);
    sun = Add<SunValueManager>(Make("GameManager"));
    board = Add<PlantingSystem>(Make("Board"));
    bench = Add<SjplantManager>(Make("Bench"));
    for (int i = 0; i < kPositions; ++i) {
      field.push_back(MakePosition("Field " + std::to_string(i + 1), {-6.0f + 2.0f * i, 1.0f}, "Row1", false));
      benchPositions.push_back(MakePosition("Bench " + std::to_string(i + 1), {-6.0f + 2.0f * i, -2.0f}, "Plant-0", true));
    }
    for (Transform* p : field) board->plantingPositions.emplace_back(p);
    for (Transform* p : benchPositions) bench->plantPositions.emplace_back(p);
    board->sunValueManager.Reset(sun);
    board->sjplantManager.Reset(bench);
    board->plantingHintPrefab.Reset(Resources::Load<GameObject>("Hint"));
    board->battleHintPrefab.Reset(Resources::Load<GameObject>("BenchHint"));
    board->arrowPrefab.Reset(Resources::Load<GameObject>("Arrow"));
    board->dirtPrefab.Reset(Resources::Load<GameObject>("Dirt"));
    board->plantSound = &plantClip;
    label = Add<Text>(Make("PlantingLabel"));
    board->levelText.Reset(label);
    bonds = Add<BondDisplaySystem>(Make("Bonds"));
    bonds->bondItemPrefab.Reset(Resources::Load<GameObject>("BondItem"));
    info = Add<PlantInfoDisplay>(Make("PlantInfo"));
    Add<GameManager>(Make("Hub"))->plantingSystem.Reset(board);
    Add<DragAndDropSystem>(Make("Items"));
    Step();
    log.Clear();
  }

  // The project declarations; a fixture whose scene data needs more declares them here.
  virtual std::string ProjectSettings() const {
    return R"({"tags": ["BattlePosition"], "layers": ["UI"], "sortingLayers": ["Row1", "Plant-0", "card", "Follow"]})";
  }

  Transform* MakePosition(const std::string& name, Vector2 at, const char* layer, bool isBench) {
    GameObject* p = Make(name);
    if (isBench) p->tag = "BattlePosition";
    p->transform()->SetPosition(at);
    Add<SpriteRenderer>(p)->SetSortingLayerName(layer);
    Add<BoxCollider2D>(p)->SetSize({1.5f, 1.5f});
    return p->transform();
  }

  // A plant of `code` standing on `position`, drawn on its layer.
  GameObject* MakePlant(const std::string& code, Transform* position, std::vector<std::string> bondList = {"射手"}) {
    GameObject* p = Make("Plant " + code);
    p->transform()->SetParent(position, false);
    Add<SpriteRenderer>(p)->SetSortingLayerName(position->GetComponent<SpriteRenderer>()->sortingLayerName());
    auto* attributes = Add<Plantsx>(p);
    attributes->plantCode = code;
    attributes->bonds = std::move(bondList);
    return p;
  }

  // A control 100 pixels square on a screen canvas, centred on a design-pixel point.
  GameObject* Panel(Vector2 at) {
    GameObject* canvas = Make("Canvas");
    Add<RectTransform>(canvas);
    Add<Canvas>(canvas);
    GameObject* panel = Make("Panel", canvas);
    auto* rect = Add<RectTransform>(panel);
    rect->Place({.anchorMin = {0, 0},
                 .anchorMax = {0, 0},
                 .pivot = {0.5f, 0.5f},
                 .anchoredPosition = {at.x, 1080.0f - at.y},
                 .sizeDelta = {100, 100}});
    Add<Image>(panel);
    return panel;
  }

  static Vector2 Screen(const Transform* position) {
    const Vector3 w = position->position();
    return {960.0f + 100.0f * w.x, 540.0f - 100.0f * w.y};
  }
  static Vector2 Offset(Vector2 p, float dx, float dy = 0.0f) { return {p.x + dx, p.y + dy}; }
  // Presses on the plant at `position` and jerks past the pick-up threshold, so it is carried.
  void PickUp(const Transform* position) {
    const Vector2 from = Screen(position);
    MouseDown(0, from);
    Step();
    MouseMove(Offset(from, 10.0f));
    Step();
  }

  using EngineFixture::Drag;
  void Drag(const Transform* from, Vector2 to) { Drag(Screen(from), to); }
  void Drag(const Transform* from, const Transform* to) { Drag(from, Screen(to)); }

  // Plants `code` on field position `column` by dragging it there from bench position `column`.
  GameObject* PlantFromBench(const std::string& code, int column) {
    GameObject* plant = MakePlant(code, benchPositions[column]);
    Drag(benchPositions[column], field[column]);
    return plant;
  }

  const std::string& LayerOf(const GameObject* plant) const { return plant->GetComponent<SpriteRenderer>()->sortingLayerName(); }
  int Distinct() const { return static_cast<int>(board->plantedPlantTypes.size()); }

  TempContent files;
  AudioClip plantClip;
  SunValueManager* sun = nullptr;
  PlantingSystem* board = nullptr;
  SjplantManager* bench = nullptr;
  BondDisplaySystem* bonds = nullptr;
  PlantInfoDisplay* info = nullptr;
  Text* label = nullptr;
  std::vector<Transform*> field;
  std::vector<Transform*> benchPositions;
};

}  // namespace fr::test
