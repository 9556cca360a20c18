/*
 * Draws plants and equipment by luck, shows them on a panel and hands them over when collected.
 * Opening the panel or a paid click starts the redraw routine, which destroys what was left over,
 * waits, and fills the spawn points. Laying out alters each copy for show and notes what
 * collecting cannot work out by itself: sorting, item size and the behaviours switched off.
 * Collecting undoes the changes and drops the notes, and destroying an uncollected item drops them
 * too. The collected lists protect their entries from the next cleanup.
 */
#include "board/shop/RefreshHandler.h"

#include <algorithm>

#include "board/planting/PlantingSystem.h"
#include "board/planting/Refusal.h"
#include "board/planting/SjplantManager.h"
#include "board/sun/SunValueManager.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HoverEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "shared/RunStatistics.h"

namespace fr {

FR_REGISTER_COMPONENT(RefreshHandler);

namespace {

// Probability of plant levels 1..5, one row per luck level 1..5.
constexpr float kPlantOdds[RefreshHandler::kLuckLevels][RefreshHandler::kPlantLevels] = {
    {0.55f, 0.34f, 0.11f, 0.0f, 0.0f},   {0.33f, 0.34f, 0.33f, 0.0f, 0.0f},   {0.11f, 0.22f, 0.45f, 0.22f, 0.0f},
    {0.11f, 0.11f, 0.34f, 0.33f, 0.11f}, {0.11f, 0.11f, 0.12f, 0.44f, 0.22f},
};

// On a uniform roll these two limits give 90 % level 1, 9.9 % level 2 and 0.1 % level 3.
constexpr float kEquipmentLevel2From = 0.9f;
constexpr float kEquipmentLevel3From = 0.999f;

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* object) {
  // A null object would match the entry of a destroyed one, so callers test for null first.
  return std::any_of(list.begin(), list.end(), [object](const Ref<GameObject>& r) { return r.get() == object; });
}

// What a shown item keeps running: what draws it and lays it out, and its hover, so its tooltip shows.
bool KeptOnShow(const Behaviour* b) {
  return dynamic_cast<const Renderer*>(b) || dynamic_cast<const Graphic*>(b) || dynamic_cast<const RectTransform*>(b) ||
         dynamic_cast<const HoverEvents*>(b);
}

}  // namespace

void RefreshHandler::Fields(FieldVisitor& v) {
  Field(v, "plantLevels", plantLevels);
  Field(v, "equipmentLevels", equipmentLevels);
  Field(v, "spawnPointsPlants", spawnPointsPlants);
  Field(v, "spawnPointsEquipments", spawnPointsEquipments);
  Field(v, "activeObject", activeObject);
  Field(v, "inactiveObject", inactiveObject);
  Field(v, "refreshButton", refreshButton);
  Field(v, "collectButton", collectButton);
  Field(v, "middleUI", middleUI);
  Field(v, "currentPlants", currentPlants);
  Field(v, "currentEquipments", currentEquipments);
  Field(v, "collectedPlants", collectedPlants);
  Field(v, "collectedEquipments", collectedEquipments);
  Field(v, "luckLevel", luckLevel);
}

void RefreshHandler::Methods(MethodBinder& m) {
  m.Method("OnRefreshClicked", &RefreshHandler::OnRefreshClicked);
  m.Method("OnCollectClicked", &RefreshHandler::OnCollectClicked);
  m.Method("SetLuckLevel", &RefreshHandler::SetLuckLevel);
}

void RefreshHandler::Start() {
  // The listeners capture this panel, so their ids are kept for OnDestroy to remove them.
  if (refreshButton) refreshListener_ = refreshButton->onClick.AddListener([this] { OnRefreshClicked(); });
  if (collectButton) collectListener_ = collectButton->onClick.AddListener([this] { OnCollectClicked(); });
}

void RefreshHandler::OnEnable() {
  // Each opening raises the luck by one: 1 becomes 2, while 5 stays 5 through the clamp.
  SetLuckLevel(luckLevel + 1);
  // Goes past OnRefreshClicked and its check of the total, so the draw on opening asks for no sun.
  StartRedraw();
}

void RefreshHandler::OnDisable() {
  // The routine ends with the panel; what it showed goes with it (a scene being unloaded takes it anyway).
  if (!gameObject()->destroyPending()) DestroyUncollected();
  // A redraw cut off during its wait does not reach its last line, which would have switched the
  // button on again.
  if (refreshButton) refreshButton->SetInteractable(true);
}

void RefreshHandler::OnDestroy() {
  if (refreshButton && refreshListener_) refreshButton->onClick.RemoveListener(refreshListener_);
  if (collectButton && collectListener_) collectButton->onClick.RemoveListener(collectListener_);
}

void RefreshHandler::SetLuckLevel(int level) { luckLevel = std::clamp(level, 1, kLuckLevels); }

std::array<float, RefreshHandler::kPlantLevels> RefreshHandler::GetPlantProbabilitiesByLuck(int luckLevel) {
  // A luck level outside the table falls back to the row of level 1.
  const int row = luckLevel >= 1 && luckLevel <= kLuckLevels ? luckLevel - 1 : 0;
  std::array<float, kPlantLevels> odds{};
  std::copy(std::begin(kPlantOdds[row]), std::end(kPlantOdds[row]), odds.begin());
  return odds;
}

// Takes each level's odds off r until the rest fits. At luck 3, r = 0.5 leaves 0.39 after 0.11 and
// 0.17 after 0.22; that fits within 0.45, so the plant level is 3.
int RefreshHandler::PlantLevelFor(int luckLevel, float r) {
  const std::array<float, kPlantLevels> odds = GetPlantProbabilitiesByLuck(luckLevel);
  for (int i = 0; i < kPlantLevels; ++i) {
    if (r <= odds[static_cast<std::size_t>(i)]) return i + 1;
    r -= odds[static_cast<std::size_t>(i)];
  }
  // Each row adds up to 1, so for r up to 1 only rounding can lead here; GetRandomPlantByLuck
  // turns the 0 into no plant.
  return 0;
}

int RefreshHandler::EquipmentLevelFor(float r) {
  if (r < kEquipmentLevel2From) return 1;
  return r < kEquipmentLevel3From ? 2 : 3;
}

// Uses the first entry of that level, so a second entry with the same number is not drawn from. A
// missing level or an empty list returns null, and the spawn point stays empty.
GameObject* RefreshHandler::PickFrom(const std::vector<LevelPrefabs>& levels, int level) {
  const auto entry = std::find_if(levels.begin(), levels.end(), [level](const LevelPrefabs& l) { return l.level == level; });
  if (entry == levels.end() || entry->prefabs.empty()) return nullptr;
  return entry->prefabs[static_cast<std::size_t>(Random::Range(0, static_cast<int>(entry->prefabs.size())))].get();
}

GameObject* RefreshHandler::GetRandomPlantByLuck() const {
  const int level = PlantLevelFor(luckLevel, Random::Range(0.0f, 1.0f));
  return level == 0 ? nullptr : PickFrom(plantLevels, level);
}

GameObject* RefreshHandler::GetRandomEquipment() const { return PickFrom(equipmentLevels, EquipmentLevelFor(Random::Range(0.0f, 1.0f))); }

void RefreshHandler::OnRefreshClicked() {
  // A click that reaches here while a draw runs (not through the button) neither pays nor draws.
  if (IsRedrawing()) return;
  SunValueManager* economy = SunValueManager::Instance();
  // Only a total that pays draws: a total below zero is no free draw either.
  if (!economy || economy->totalValue < kRefreshPrice) {
    Log::Info("分数为0，无法刷新！");
    return;
  }
  economy->Shuaxin();
  StartRedraw();
}

void RefreshHandler::StartRedraw() {
  // A redraw replaces one still waiting: the waiting one has laid out nothing yet.
  if (redraw_.IsRunning()) StopCoroutine(redraw_);
  // Stays off until Redraw has laid everything out, so the button cannot start a second draw
  // during the wait.
  if (refreshButton) refreshButton->SetInteractable(false);
  redraw_ = StartCoroutine(Redraw());
}

Routine RefreshHandler::Redraw() {
  // activeObject shows during the wait and inactiveObject once it is over.
  if (activeObject) activeObject->SetActive(true);
  if (inactiveObject) inactiveObject->SetActive(false);
  // Comes before the wait, so the old items can no longer be collected while the new draw is
  // pending.
  DestroyUncollected();
  co_await WaitForSeconds{kRedrawSeconds};
  if (activeObject) activeObject->SetActive(false);
  if (inactiveObject) inactiveObject->SetActive(true);
  for (const Ref<Transform>& point : spawnPointsPlants) {
    if (point) LayOutPlant(point.get());
  }
  for (const Ref<Transform>& point : spawnPointsEquipments) {
    if (point) LayOutEquipment(point.get());
  }
  if (refreshButton) refreshButton->SetInteractable(true);
}

Vector3 RefreshHandler::PlaceOf(const Transform* point) {
  const Vector3 at = point->position();
  const Canvas* canvas = point->gameObject()->GetComponentInParent<Canvas>();
  const Camera* camera = Camera::main();
  // An overlay's places are screen pixels, origin at the bottom left; a drawn plant stands in the world.
  if (!canvas || canvas->renderMode != RenderMode::ScreenSpaceOverlay || !camera) return at;
  // The height is turned around because the two sides count y from opposite edges: y = 200 becomes
  // the design height minus 200, while x stays.
  return camera->ScreenToWorldPoint({at.x, Letterbox::kDesignHeight - at.y});
}

void RefreshHandler::LayOutPlant(Transform* point) {
  GameObject* prefab = GetRandomPlantByLuck();
  if (!prefab) return;
  // Made without a parent, so the plant does not go away with the panel by itself; OnDisable has
  // to destroy it.
  GameObject* copy = Instantiate(prefab, PlaceOf(point), 0.0f, nullptr);
  if (!copy) return;
  // CollectPlant divides by the same factor, so both places have to use kShownScale.
  copy->transform()->SetLocalScale(copy->transform()->localScale() * kShownScale);
  // Off while the plant is only on show; CollectPlant switches it on again.
  if (Collider2D* collider = copy->GetComponent<Collider2D>()) collider->SetEnabled(false);
  SetSortingOrder(copy, "Follow");
  currentPlants.emplace_back(copy);
}

void RefreshHandler::LayOutEquipment(Transform* point) {
  GameObject* prefab = GetRandomEquipment();
  if (!prefab) return;
  // Made under middleUI, then moved onto its place: a user-interface item keeps its place by its
  // anchored position, which reparenting would read against the new parent's rectangle.
  GameObject* copy = Instantiate(prefab, middleUI.get());
  if (!copy) return;
  copy->transform()->SetPosition(point->position());
  copy->transform()->SetLocalScale(Vector3::one());
  // Off until collected: dragging it, and whatever it does once it starts (the crown raises the limit).
  std::vector<Ref<Behaviour>>& off = switchedOff_[copy];
  for (Behaviour* b : copy->GetComponents<Behaviour>()) {
    // Only behaviours that were enabled are noted, so collecting does not switch on one that the
    // template keeps off.
    if (KeptOnShow(b) || !b->enabled()) continue;
    b->SetEnabled(false);
    off.emplace_back(b);
  }
  SetSortingOrder(copy, "Follow");
  if (auto* rect = copy->GetComponent<RectTransform>()) {
    // Has to be read before the fixed size replaces it, since CollectEquipment puts this value
    // back.
    shownSizes_[copy] = rect->sizeDelta();
    rect->SetSizeDelta({100.0f, 100.0f});
  }
  currentEquipments.emplace_back(copy);
}

// Destroys what is on show except the collected items, which may still stand in the current lists,
// and then empties both lists.
void RefreshHandler::DestroyUncollected() {
  for (const Ref<GameObject>& plant : currentPlants) {
    if (plant && !Contains(collectedPlants, plant.get())) {
      // The notes are looked up by the object's pointer, so they are dropped while that pointer is
      // still at hand.
      originalSortingOrders.erase(plant.get());
      Destroy(plant.get());
    }
  }
  for (const Ref<GameObject>& item : currentEquipments) {
    if (item && !Contains(collectedEquipments, item.get())) {
      originalSortingOrders.erase(item.get());
      switchedOff_.erase(item.get());
      shownSizes_.erase(item.get());
      Destroy(item.get());
    }
  }
  currentPlants.clear();
  currentEquipments.clear();
}

void RefreshHandler::OnCollectClicked() {
  Log::Info("Collect button clicked.");
  for (const Ref<GameObject>& plant : currentPlants) {
    if (!plant || Contains(collectedPlants, plant.get())) continue;
    // One refusal ends the loop, because a bench without a place for this plant has none for the
    // next. Equipment needs no bench place and is still collected below.
    if (!CollectPlant(plant.get())) {
      Refusal::Raise(Refusal::Reason::LeftOnPanel);
      break;
    }
  }
  for (const Ref<GameObject>& item : currentEquipments) {
    if (item && !Contains(collectedEquipments, item.get())) CollectEquipment(item.get());
  }
  // Erased only now, since the loops above walk these lists. A plant that did not fit stays
  // listed, so another click can try it again.
  std::erase_if(currentPlants, [this](const Ref<GameObject>& p) { return !p || Contains(collectedPlants, p.get()); });
  std::erase_if(currentEquipments, [this](const Ref<GameObject>& e) { return !e || Contains(collectedEquipments, e.get()); });
}

bool RefreshHandler::CollectPlant(GameObject* plant) {
  SjplantManager* bench = SjplantManager::Instance();
  // Asked anew for each plant: the one collected before it already stands on its place, so that
  // place no longer counts as free.
  Transform* place = bench ? bench->GetNextAvailablePosition() : nullptr;
  if (!place) {
    // What does not fit stays shown, and goes with the next draw.
    Log::Error("没有可用的位置来放置新的植物。");
    return false;
  }
  if (Collider2D* collider = plant->GetComponent<Collider2D>()) {
    Log::Info("Enabling collider for " + plant->name);
    collider->SetEnabled(true);
  } else {
    Log::Warning(plant->name + " does not have a Collider2D component.");
  }
  Log::Info("Restoring original scale for " + plant->name);
  // Undoes the factor by division instead of setting a fixed size, so a template with a scale of
  // its own gets that scale back.
  plant->transform()->SetLocalScale(plant->transform()->localScale() / kShownScale);
  RestoreSortingOrder(plant);
  plant->transform()->SetParent(place, false);
  plant->transform()->SetLocalPosition(Vector3{});
  plant->transform()->SetLocalRotation(0.0f);
  // From here on DestroyUncollected passes the plant over when the panel closes or draws again.
  collectedPlants.emplace_back(plant);
  ++RunStatistics::Current().plantsSet;
  // Has to follow the move to the bench, so that this plant can complete a group of three. The
  // bench is not null here, since the place came from it.
  bench->TryUpgradePlants();
  if (PlantingSystem* board = PlantingSystem::Instance()) board->PlayEffectsOnPlantGeneration(place);
  return true;
}

void RefreshHandler::CollectEquipment(GameObject* item) {
  // Where items stand once collected (the item area) is the item's own business from here on.
  if (auto off = switchedOff_.find(item); off != switchedOff_.end()) {
    for (const Ref<Behaviour>& b : off->second) {
      // A behaviour may have been destroyed while the item was on show, and its reference is then
      // null.
      if (b) b->SetEnabled(true);
    }
    switchedOff_.erase(off);
  }
  RestoreSortingOrder(item);
  if (auto size = shownSizes_.find(item); size != shownSizes_.end()) {
    // Undoes the 100 by 100 size used for show; an item without a RectTransform has no entry and
    // is skipped.
    if (auto* rect = item->GetComponent<RectTransform>()) rect->SetSizeDelta(size->second);
    shownSizes_.erase(size);
  }
  // Keeps the item from being destroyed with the uncollected ones when the panel closes.
  collectedEquipments.emplace_back(item);
}

void RefreshHandler::SetSortingOrder(GameObject* obj, const std::string& sortingLayerName) {
  std::vector<SavedRenderer>& saved = originalSortingOrders[obj];
  // The map may already hold an entry for this object, and old records must not mix with the new
  // ones.
  saved.clear();
  for (Renderer* r : obj->GetComponentsInChildren<Renderer>(true)) {
    // A canvas inside the copy keeps its own layer and order, and so has nothing to restore.
    if (dynamic_cast<Canvas*>(r)) continue;
    // Recorded before the two setters run; afterwards the original layer and order could not be
    // read any more.
    saved.push_back({Ref<Renderer>(r), r->sortingLayerName(), r->sortingOrder()});
    r->SetSortingLayerName(sortingLayerName);
    r->SetSortingOrder(0);
  }
}

void RefreshHandler::RestoreSortingOrder(GameObject* obj) {
  const auto entry = originalSortingOrders.find(obj);
  // The entry is erased after one restore, so a second call changes nothing and leaves alone any
  // layer set since.
  if (entry == originalSortingOrders.end()) return;
  // Each part gets back its own layer and order, so a collected plant draws as a bought one does.
  for (const SavedRenderer& s : entry->second) {
    if (!s.renderer) continue;
    s.renderer->SetSortingLayerName(s.layer);
    s.renderer->SetSortingOrder(s.order);
  }
  originalSortingOrders.erase(entry);
}

// Gathers the plants from the panels' current lists. During a collect click, plants already
// collected still appear here, because they leave the list only after the loops. The pointers are
// for use at once, as the next redraw destroys uncollected plants.
std::vector<const GameObject*> RefreshHandler::PlantsOnShow() {
  std::vector<const GameObject*> shown;
  for (const RefreshHandler* panel : FindObjectsOfType<RefreshHandler>(true)) {
    for (const Ref<GameObject>& plant : panel->currentPlants) {
      if (plant) shown.push_back(plant.get());
    }
  }
  return shown;
}

}  // namespace fr
