/*
 * Takes a snapshot of the screen for the autoplayer: buttons, cards, plants, zombies and items,
 * with positions in screen pixels where a mouse can act on them. Look gathers the buttons and the
 * end panels first, as these matter without a battle too, and goes on to the board once the four
 * battle managers exist. Lawn rows and columns are not read from the game but worked out from
 * where the places stand. The small queries at the end search the finished snapshot and do not
 * touch the scene.
 */
#include "autoplay/BoardView.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "board/planting/PlantingSystem.h"
#include "board/planting/ShovelScript.h"
#include "board/planting/SjplantManager.h"
#include "board/shop/PlantsJ.h"
#include "board/shop/SuijiCard.h"
#include "board/sun/SunValueManager.h"
#include "equipment/Guanbiqianghua.h"
#include "equipment/Item.h"
#include "plants/PlantAttack.h"
#include "plants/Plantsx.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "waves/Zombie.h"

namespace fr::autoplay {
namespace {

// Without a main camera this gives the zero vector.
Vector2 ScreenOfWorld(Vector3 world) {
  const Camera* camera = Camera::main();
  return camera ? camera->WorldToScreenPoint(world) : Vector2{};
}

// Describes the first active child that carries a Plantsx and ignores the rest; a place without
// one gives an untouched PlantSeen, whose empty code marks it as free.
PlantSeen SeePlant(const Transform* place) {
  PlantSeen seen;
  for (Transform* child : place->children()) {
    const Plantsx* p = child->gameObject()->GetComponent<Plantsx>();
    if (!p || !child->gameObject()->activeInHierarchy()) continue;
    seen.code = p->plantCode;
    // A name that yields no star level counts as one star.
    seen.stars = std::max(1, SjplantManager::GetStarLevel(child->gameObject()->name));
    seen.attack = p->attackPower;
    // Attacking takes both a PlantAttack somewhere in the plant and a positive attack power.
    seen.attacks = child->gameObject()->GetComponentInChildren<PlantAttack>() != nullptr && p->attackPower > 0;
    seen.items = static_cast<int>(p->equippedItems.size());
    break;
  }
  return seen;
}

// The centre of a control on the screen, when a press there reaches it (nothing lies over it).
bool ControlCentre(const Button* button, Vector2& at) {
  const auto* rect = button->gameObject()->GetComponent<RectTransform>();
  const Canvas* canvas = button->gameObject()->GetComponentInParent<Canvas>();
  if (!rect || !canvas) return false;
  Vector3 c[4];
  rect->GetWorldCorners(c);
  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
  const Vector3 mid{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0};
  // World-space canvases go through the camera. On the others y is turned over, from counting up
  // to counting down a screen 1080 high: 200 becomes 880.
  at = canvas->renderMode == RenderMode::WorldSpace ? ScreenOfWorld(mid) : Vector2{mid.x, 1080.0f - mid.y};
  // The ray usually hits the topmost graphic, which may be a label inside the button, so the walk
  // climbs the parents until it meets the button or runs out.
  for (const GameObject* hit = EventSystem::current().RaycastUI(at); hit;
       hit = hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr) {
    if (hit == button->gameObject()) return true;
  }
  return false;
}

std::string LabelOf(const Button* button) {
  const Text* text = button->gameObject()->GetComponentInChildren<Text>();
  return text ? text->text : "";
}

}  // namespace

BoardView BoardView::Look() {
  BoardView v;
  const SunValueManager* sun = SunValueManager::Instance();
  const PlantsJ* shop = PlantsJ::Instance();
  const PlantingSystem* planting = PlantingSystem::Instance();
  const SjplantManager* bench = SjplantManager::Instance();
  Scene& scene = Engine::Current().scene();
  for (const Button* b : scene.FindObjectsOfType<Button>()) {
    if (!b->isActiveAndEnabled() || !b->interactable()) continue;
    const std::string& name = b->gameObject()->name;
    Vector2 at;
    // Tested before ControlCentre, so an end panel counts even when its button is covered.
    if (name.rfind("VictoryPanel", 0) == 0 || name.rfind("LosePanel", 0) == 0) v.over = true;
    if (!ControlCentre(b, at)) continue;
    // The order of the tests decides: an offer is recognised by its component before names and
    // labels are looked at. Among the draw buttons 领取 goes to the front and 收下 to the back, so 领取
    // is found first when both show.
    if (b->gameObject()->GetComponent<Guanbiqianghua>()) {
      v.offers.push_back(at);
      v.offerTexts.push_back(LabelOf(b));
    } else if (name.rfind("Taco", 0) == 0) v.taco.push_back(at);
    else if (LabelOf(b) == "领取") v.drawButtons.insert(v.drawButtons.begin(), at);
    else if (LabelOf(b) == "收下") v.drawButtons.push_back(at);
  }
  // Finds an end panel that has no usable button yet, under its instantiated or its plain name.
  for (const char* panel : {"VictoryPanel(Clone)", "LosePanel(Clone)", "VictoryPanel", "LosePanel"}) {
    const GameObject* p = GameObject::Find(panel);
    if (p && p->activeInHierarchy()) v.over = true;
  }
  // Outside a battle the view ends here, with the buttons and `over` filled in and the board left
  // empty.
  if (!sun || !shop || !planting || !bench) return v;
  v.battle = true;
  v.sun = sun->totalValue;
  v.level = sun->currentLevel;
  v.plantLimit = planting->PlantingLimit();
  v.freeRefreshes = shop->freeD;
  for (const ShovelScript* shovel : scene.FindObjectsOfType<ShovelScript>()) v.shovelCarried = v.shovelCarried || shovel->isDragging;
  for (const Ref<GameObject>& card : shop->spawnedPrefabs) {
    // A bought or removed card may leave a dead or inactive entry in the list.
    if (!card || !card->activeInHierarchy()) continue;
    const SuijiCard* c = card->GetComponent<SuijiCard>();
    if (!c) continue;
    CardSeen seen{ScreenOfWorld(card->transform()->position()), c->needSun, "", false};
    // What a card will grow into is read from its one-star prefab. Without a prefab the card is
    // still listed, with an empty code and not attacking.
    if (const GameObject* prefab = bench->GetOneStarPlantPrefab(c->plantIndex)) {
      const Plantsx* p = prefab->GetComponent<Plantsx>();
      if (p) seen.code = p->plantCode;
      seen.attacks = p && p->attackPower > 0 && prefab->GetComponentInChildren<PlantAttack>(true) != nullptr;
    }
    v.cards.push_back(seen);
  }
  // Sorted from left to right, so the order does not depend on how the shop stores its cards.
  std::sort(v.cards.begin(), v.cards.end(), [](const CardSeen& a, const CardSeen& b) { return a.at.x < b.at.x; });
  for (const Ref<Transform>& place : bench->PlantPositions()) {
    if (!place) continue;
    // Bench places have no row or column; -1 marks that.
    v.bench.push_back({ScreenOfWorld(place->position()), -1, -1, SeePlant(place.get())});
  }
  // Rows and columns by where the lawn's places stand: rows from the top, columns from the house (left).
  std::set<int> ys;
  // Whole pixels make places of one row share a value: 411.8 and 412.3 both become 412. The sets
  // also sort them, which gives the numbering.
  std::set<int> xs;
  for (const Ref<Transform>& place : planting->plantingPositions) {
    if (!place) continue;
    const Vector2 at = ScreenOfWorld(place->position());
    ys.insert(static_cast<int>(std::lround(at.y)));
    xs.insert(static_cast<int>(std::lround(at.x)));
  }
  const std::vector<int> rowY(ys.begin(), ys.end());
  const std::vector<int> columnX(xs.begin(), xs.end());
  for (const Ref<Transform>& place : planting->plantingPositions) {
    if (!place) continue;
    const Vector2 at = ScreenOfWorld(place->position());
    // The same rounding as above, so the value is found exactly. With rows at 300, 450 and 600, a
    // place at 449.8 rounds to 450 and gets row 1.
    const int row = static_cast<int>(std::lower_bound(rowY.begin(), rowY.end(), std::lround(at.y)) - rowY.begin());
    const int column = static_cast<int>(std::lower_bound(columnX.begin(), columnX.end(), std::lround(at.x)) - columnX.begin());
    v.lawn.push_back({at, row, column, SeePlant(place.get())});
  }
  std::sort(v.lawn.begin(), v.lawn.end(),
            [](const PlaceSeen& a, const PlaceSeen& b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
  // At least five entries, even when fewer rows were found, so the size can exceed the number of
  // rows seen.
  v.zombiesByRow.assign(std::max<std::size_t>(rowY.size(), 5), 0);
  // 1e9 lies far beyond the screen and stands for a row without zombies.
  v.nearestZombieX.assign(v.zombiesByRow.size(), 1e9f);
  for (const Zombie* z : scene.FindObjectsOfType<Zombie>()) {
    // With no row known there is nothing to assign a zombie to, and rowY[0] would not exist.
    if (rowY.empty()) break;
    const Vector2 at = ScreenOfWorld(z->transform()->position());
    // Zombies beyond the left or right edge of a screen 1920 wide are not counted.
    if (at.x > 1920 || at.x < 0) continue;
    std::size_t best = 0;
    // The nearest row wins: with rows at 300 and 450, a zombie at 390 is 90 and 60 away and goes
    // to row 1. On a tie the upper row stays.
    for (std::size_t r = 1; r < rowY.size(); ++r) {
      if (std::abs(rowY[r] - at.y) < std::abs(rowY[best] - at.y)) best = r;
    }
    ++v.zombiesByRow[best];
    // Columns count from the house on the left, so the smallest x is the zombie closest to it.
    v.nearestZombieX[best] = std::min(v.nearestZombieX[best], at.x);
  }
  if (const GameObject* area = GameObject::Find("/ItemCanvas/ItemArea")) {
    for (Transform* child : area->transform()->children()) {
      if (!child->gameObject()->activeInHierarchy() || !child->gameObject()->GetComponent<Item>()) continue;
      const auto* rect = child->gameObject()->GetComponent<RectTransform>();
      if (!rect) continue;
      Vector3 c[4];
      rect->GetWorldCorners(c);
      // Items are placed by the centre of their rectangle, taken through the camera as for a
      // world-space canvas.
      v.items.push_back(ScreenOfWorld({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0}));
    }
  }
  return v;
}

// Counts distinct codes: three places with one code and one with another make 2. Free places are
// left out.
int BoardView::LawnKinds() const {
  std::set<std::string> kinds;
  for (const PlaceSeen& p : lawn) {
    if (!p.plant.code.empty()) kinds.insert(p.plant.code);
  }
  return static_cast<int>(kinds.size());
}

bool BoardView::OnLawn(const std::string& code) const {
  return std::any_of(lawn.begin(), lawn.end(), [&](const PlaceSeen& p) { return p.plant.code == code; });
}

// Covers bench and lawn together, matching code and star level exactly; each match adds 1 as a
// bool.
int BoardView::Count(const std::string& code, int stars) const {
  int n = 0;
  for (const auto* list : {&bench, &lawn}) {
    for (const PlaceSeen& p : *list) n += p.plant.code == code && p.plant.stars == stars;
  }
  return n;
}

}  // namespace fr::autoplay
