#include "board/planting/PlantingSystem.h"

#include <algorithm>

#include "board/planting/Refusal.h"
#include "board/planting/ShovelScript.h"
#include "board/planting/SjplantManager.h"
#include "board/sun/SunValueManager.h"
#include "plants/Plantsx.h"
#include "platform/content/Texts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "shared/AudioManager.h"
#include "shared/BattleEvents.h"
#include "shared/RunStatistics.h"
#include "shared/events/FieldPlanted.h"
#include "shared/events/PlantClicked.h"
#include "shared/events/PlantDestroying.h"
#include "shared/events/PlantEaten.h"
#include "shared/events/PlantPickedUp.h"
#include "shared/events/PlantPlaced.h"
#include "shared/events/PlantRemoved.h"

namespace fr {

FR_REGISTER_COMPONENT(PlantingSystem);

namespace {

constexpr float kDragThresholdSquared = 5.0f;
constexpr float kDirtSeconds = 0.5f;

}  // namespace

void PlantingSystem::Fields(FieldVisitor& v) {
  Field(v, "sunValueManager", sunValueManager);
  Field(v, "plantingHintPrefab", plantingHintPrefab);
  Field(v, "battleHintPrefab", battleHintPrefab);
  Field(v, "arrowPrefab", arrowPrefab);
  Field(v, "sjplantManager", sjplantManager);
  Field(v, "plantSound", plantSound);
  Field(v, "dirtPrefab", dirtPrefab);
  Field(v, "levelText", levelText);
  Field(v, "plantingPositions", plantingPositions);
  Field(v, "gmJiar", gmJiar);
}

void PlantingSystem::Methods(MethodBinder& m) { m.Method("OnSunValueLevelChanged", &PlantingSystem::OnSunValueLevelChanged); }

std::string PlantingSystem::CheckContent(const ProjectSettings& project) const { return SortingLayer::CheckDeclared(project, {"Follow"}); }

void PlantingSystem::Awake() {
  if (ClaimInstance()) BattleEvents::Current().Subscribe<PlantEaten>(this, [this](const PlantEaten& e) { DestroyPlant(e.plant); });
  followLayer_ = SortingLayer::NameToIndex("Follow");
  audioSource.Reset(AudioManager::Instance());
}

bool PlantingSystem::IsBattlePosition(const Transform* position) {
  return position && position->gameObject()->CompareTag("BattlePosition");
}

bool PlantingSystem::IsFree(const Transform* position) const {
  return position && !PlantOn(position) && !(sjplantManager && sjplantManager->IsReserved(position));
}

bool PlantingSystem::PressIsOnBoard(const GameObject* plant, const Transform* position) {
  const GameObject* pressed = EventSystem::current().WorldPressTarget();
  if (!pressed || pressed == position->gameObject()) return true;
  for (const Transform* t = pressed->transform(); t; t = t->parent()) {
    if (t->gameObject() == plant) return true;
  }
  return false;
}

GameObject* PlantingSystem::PlantOn(const Transform* position) {
  if (!position) return nullptr;
  for (Transform* child : position->children()) {
    if (child->GetComponent<Plantsx>()) return child->gameObject();
  }
  return nullptr;
}

bool PlantingSystem::IsUnderPoint(const Transform* position, Vector3 worldPoint) {
  const Collider2D* collider = position ? position->GetComponent<Collider2D>() : nullptr;
  return collider && collider->OverlapPoint({worldPoint.x, worldPoint.y});
}

std::vector<Transform*> PlantingSystem::GetAllPlantingPositions() const {
  std::vector<Transform*> positions;
  for (const Ref<Transform>& p : plantingPositions) {
    if (p) positions.push_back(p.get());
  }
  if (sjplantManager) {
    for (const Ref<Transform>& p : sjplantManager->plantPositions) {
      if (p) positions.push_back(p.get());
    }
  }
  return positions;
}

int PlantingSystem::PlantingLimit() const { return Mathf::SaturatingAdd(sunValueManager ? sunValueManager->currentLevel : 0, gmJiar); }

void PlantingSystem::Update() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Vector2 screen = Input::mousePosition();
  const Vector3 mouse{screen.x, screen.y, 0.0f};
  const Vector3 mouseWorld = camera->ScreenToWorldPoint(screen);
  const bool released = Input::GetMouseButtonUp(0);
  // Scanning again with what the same scan left behind finds the same position and does nothing new.
  const bool carrying = static_cast<bool>(currentFollowingPlant);
  const bool scan = !hasScanned_ || Input::GetMouseButtonDown(0) || released || !(ScanInputsNow(mouse, mouseWorld, carrying) == scanned_) ||
                    !BoardAsScanned();

  if (carrying) {
    currentFollowingPlant->transform()->SetPosition({mouseWorld.x, mouseWorld.y, 0.0f});
    if (scan) CheckForPlantingPosition(mouseWorld);
    if (released) {
      isDragging = false;
      PlacePlantOrReturnToOriginalPosition();
      HideHint();
    }
    if (levelText && sunValueManager) {
      levelText->gameObject()->SetActive(true);
      UpdateUIWithCurrentPlantCount();
    }
  } else {
    if (scan) CheckForPlantsUnderMouse(mouse, mouseWorld);
    if (levelText) levelText->gameObject()->SetActive(false);
  }

  if (released) {
    if (!isDragging) HideArrow();
    // A press belongs to one button-down: released anywhere, it no longer holds a plant.
    isMouseDownOnPlant = false;
    pressedPlant_.Reset();
  }
  if (scan) RememberScan(ScanInputsNow(mouse, mouseWorld, carrying));
}

PlantingSystem::ScanInputs PlantingSystem::ScanInputsNow(Vector3 mouse, Vector3 mouseWorld, bool carrying) const {
  auto sequence = [](const GameObject* o) { return o ? o->sequence() : 0; };
  ScanInputs in;
  in.carrying = carrying;
  in.mouse = mouse;
  in.mouseWorld = mouseWorld;
  in.pressPosition = pressPosition;
  in.overUI = EventSystem::current().IsPointerOverUI();
  in.dragging = isDragging;
  in.mouseDownOnPlant = isMouseDownOnPlant;
  in.pressed = sequence(pressedPlant_.get());
  in.arrow = sequence(currentArrow.get());
  in.hint = sequence(currentHint.get());
  in.following = sequence(currentFollowingPlant.get());
  return in;
}

// The positions of GetAllPlantingPositions, in its order, without building its list; stops when told.
template <class F>
bool PlantingSystem::ForEachPosition(F&& each) const {
  for (const Ref<Transform>& p : plantingPositions) {
    if (Transform* t = p.get(); t && !each(*t)) return false;
  }
  if (const SjplantManager* bench = sjplantManager.get()) {
    for (const Ref<Transform>& p : bench->plantPositions) {
      if (Transform* t = p.get(); t && !each(*t)) return false;
    }
  }
  return true;
}

std::pair<std::size_t, std::size_t> PlantingSystem::PositionListSizes() const {
  const SjplantManager* bench = sjplantManager.get();
  return {plantingPositions.size(), bench ? bench->plantPositions.size() : 0};
}

bool PlantingSystem::BoardAsScanned() {
  const std::uint64_t hierarchy = GameObject::hierarchyChanges();
  if (hierarchy != scannedHierarchy_ || PositionListSizes() != scannedListSizes_) {
    std::size_t i = 0;
    const bool same = ForEachPosition([&](const Transform& p) {
      if (i == scannedBoard_.size()) return false;
      const PositionState& then = scannedBoard_[i++];
      return then.position == p.sequence() && then.changes == p.gameObject()->subtreeChanges();
    });
    if (!same || i != scannedBoard_.size()) return false;
    scannedHierarchy_ = hierarchy;  // the changes were elsewhere: the next frame need not look again
  }
  // Nothing was added, removed or destroyed below the positions since: the ones scanned are still there.
  return std::all_of(scannedBoard_.begin(), scannedBoard_.end(),
                     [](const PositionState& then) { return then.transform->position() == then.at; });
}

void PlantingSystem::RememberScan(const ScanInputs& inputs) {
  scanned_ = inputs;
  scannedBoard_.clear();
  ForEachPosition([&](const Transform& p) {
    scannedBoard_.push_back(PositionState{&p, p.sequence(), p.gameObject()->subtreeChanges(), p.position()});
    return true;
  });
  scannedHierarchy_ = GameObject::hierarchyChanges();
  scannedListSizes_ = PositionListSizes();
  hasScanned_ = true;
}

const Collider2D* PlantingSystem::ColliderOf(std::size_t place, const Transform& position) {
  if (place >= colliderSlots_.size()) colliderSlots_.resize(place + 1);
  ColliderSlot& slot = colliderSlots_[place];
  const auto& components = position.gameObject()->components();
  if (slot.position == position.sequence() && slot.index < components.size() && components[slot.index]->sequence() == slot.collider) {
    return static_cast<const Collider2D*>(components[slot.index].get());
  }
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (const auto* c = dynamic_cast<const Collider2D*>(components[i].get())) {
      slot = ColliderSlot{position.sequence(), i, c->sequence()};
      return c;
    }
  }
  slot = ColliderSlot{};
  return nullptr;
}

Transform* PlantingSystem::PositionUnder(Vector3 world, bool withPlant) {
  Transform* found = nullptr;
  std::size_t place = 0;
  ForEachPosition([&](Transform& p) {
    const Collider2D* collider = ColliderOf(place++, p);
    if (!collider || !collider->OverlapPoint({world.x, world.y}) || (withPlant && !PlantOn(&p))) return true;
    found = &p;
    return false;
  });
  return found;
}

void PlantingSystem::CheckForPlantingPosition(Vector3 mouseWorld) {
  if (Transform* position = PositionUnder(mouseWorld, false)) {
    // Over a taken position the last hint stays, so the drop goes to the free position hinted last.
    if (IsFree(position)) ShowHint(position, IsBattlePosition(position));
    return;
  }
  HideHint();
}

void PlantingSystem::CheckForPlantsUnderMouse(Vector3 mouse, Vector3 mouseWorld) {
  // A control over the board (a panel, a button) takes the pointer: the plants below it are neither
  // hovered nor pressed.
  // The plant pressed on is picked up once the held button moves off the press point, wherever the pointer
  // is by then: a brisk drag at a low frame rate leaves the plant's position before a frame sees it move.
  if (GameObject* pressed = pressedPlant_.get();
      pressed && isMouseDownOnPlant && !isDragging && Input::GetMouseButton(0) && StartsCarry(pressed, mouse)) {
    Carry(pressed, mouseWorld);
    return;
  }
  GameObject* plant = nullptr;
  Transform* position = nullptr;
  if (!EventSystem::current().IsPointerOverUI()) {
    position = PositionUnder(mouseWorld, true);
    plant = PlantOn(position);
  }
  if (plant) {
    HandlePlantUnderMouse(plant, position, mouse, mouseWorld);
  } else if (currentArrow) {
    HideArrow();
  }
}

void PlantingSystem::HandlePlantUnderMouse(GameObject* plant, Transform* position, Vector3 mouse, Vector3 mouseWorld) {
  // A press with the shovel carried is the shovel's: its release removes the plant, which must not then
  // be selected.
  if (Input::GetMouseButtonDown(0) && PressIsOnBoard(plant, position) && !ShovelCarried()) {
    pressPosition = mouse;
    isMouseDownOnPlant = true;
    pressedPlant_.Reset(plant);
  }
  if (Input::GetMouseButtonUp(0)) {
    // Only the release of a press on this plant selects it: a press another object took is not its.
    if (pressedPlant_.get() == plant) BattleEvents::Current().Publish(PlantClicked{plant});
    isMouseDownOnPlant = false;
    isDragging = false;
  } else if (isMouseDownOnPlant && Input::GetMouseButton(0)) {
    // Only the plant the button went down on can be picked up.
    if (isDragging || (pressedPlant_.get() == plant && StartsCarry(plant, mouse))) {
      Carry(plant, mouseWorld);
      return;
    }
  }
  if (!isDragging && !currentFollowingPlant && !currentArrow) ShowArrowAtCurrentPlant(plant, position);
}

bool PlantingSystem::StartsCarry(const GameObject* plant, Vector3 mouse) const {
  // While the shovel is carried the button is the shovel's: a plant picked up now would be dropped and
  // removed by the same release. A plant a merge has claimed stays where the merge will take it from.
  return (mouse - pressPosition).sqrMagnitude() > kDragThresholdSquared && !ShovelCarried() &&
         !(sjplantManager && sjplantManager->IsClaimed(plant));
}

void PlantingSystem::Carry(GameObject* plant, Vector3 mouseWorld) {
  if (!isDragging) {
    NotifyPlantStartedFollowing(plant);
    isDragging = true;
    HideArrow();
    BattleEvents::Current().Publish(PlantPickedUp{plant});
  }
  const Vector3 own = plant->transform()->position();
  plant->transform()->SetPosition({mouseWorld.x, mouseWorld.y, own.z});
}

bool PlantingSystem::ShovelCarried() {
  const auto shovels = FindObjectsOfType<ShovelScript>();
  return std::any_of(shovels.begin(), shovels.end(), [](const ShovelScript* s) { return s->isDragging; });
}

void PlantingSystem::NotifyPlantStartedFollowing(GameObject* plant) {
  if (!plant) return;
  currentFollowingPlant.Reset(plant);
  originalParent.Reset(plant->transform()->parent());
  originalLocalPosition = plant->transform()->localPosition();
  if (auto* sprite = plant->GetComponent<SpriteRenderer>()) {
    originalSortingLayer = sprite->sortingLayerIndex();
    originalSortingOrder = sprite->sortingOrder();
    sprite->SetSortingLayerIndex(followLayer_);
    sprite->SetSortingOrder(0);
  }
  HideArrow();
}

std::pair<int, bool> PlantingSystem::HasSameTypeInPlantingPositions(const std::string& code) const {
  const auto it = plantedPlantTypes.find(code);
  const int n = it == plantedPlantTypes.end() ? 0 : it->second;
  return {n, n > 0};
}

void PlantingSystem::OnDisable() {
  // Switched off by an open panel: a press or a drag under way would wait for a release this system no
  // longer sees, so the carried plant goes back where it came from.
  if (dying() || gameObject()->destroyPending()) return;
  if (currentFollowingPlant) {
    isDragging = false;
    HideHint();
    PlacePlantOrReturnToOriginalPosition();
  }
  isMouseDownOnPlant = false;
  pressedPlant_.Reset();
  if (levelText) levelText->gameObject()->SetActive(false);
}

void PlantingSystem::PlacePlantOrReturnToOriginalPosition() {
  if (!currentFollowingPlant) return;
  HideArrow();
  GameObject* plant = currentFollowingPlant.get();
  // A bound, not an equality: a field already past the limit (it can shrink) refuses too.
  const bool atLimit = static_cast<int>(plantedPlantTypes.size()) >= PlantingLimit();
  const auto* attributes = plant->GetComponent<Plantsx>();
  const std::string code = attributes ? attributes->plantCode : std::string();
  Log::Info("Current Plant Code: {0}", code);
  Log::Info("Is max plants reached: {0}", atLimit);
  const auto [n, found] = HasSameTypeInPlantingPositions(code);

  Transform* target = currentHint ? currentHint->transform()->parent() : nullptr;
  // A purchase or a merge may have taken the hinted position while the plant was carried.
  const GameObject* standing = PlantOn(target);
  if (target && ((standing && standing != plant) || (sjplantManager && sjplantManager->IsReserved(target)))) {
    Log::Info("Returning to original position because the position was taken.");
    ReturnPlantToOriginalPosition();
    HideHint();
  } else if (target) {
    const bool toBench = IsBattlePosition(target);
    const bool fromBench = IsBattlePosition(originalParent.get());
    const bool canPlace = toBench || !fromBench || MayPlantCode(code);
    Log::Info("Can place or move: {0}, Max plants reached: {1}, Same type found: {2}, Current count: {3}", canPlace, atLimit, found, n);
    if (!canPlace) {
      Log::Info("Returning to original position because cannot place or move.");
      Refusal::Raise(n >= kMaxPlantsOfOneCode ? Refusal::Reason::KindFull : Refusal::Reason::KindLimit);
      ReturnPlantToOriginalPosition();
    } else {
      MovePlantToTarget(plant, target);
      if (fromBench && !toBench) {
        NotifyPlantPlaced(plant, target);
        BattleEvents::Current().Publish(FieldPlanted{});
      } else if (toBench && !fromBench) {
        NotifyPlantRemoved(plant);
      } else if (!toBench) {
        // Field to field: the registration follows the plant, so a plant later planted on the
        // position it left does not overwrite it.
        if (const auto entry = FindRegistration(plant); entry != plantedPlants.end()) entry->position.Reset(target);
      }
      PlayPlantSound();
      SpawnDirt(target);
      HideHint();
    }
  } else {
    Log::Info("Returning to original position because no valid hint found.");
    ReturnPlantToOriginalPosition();
  }
  isMouseDownOnPlant = false;
  pressedPlant_.Reset();
  currentFollowingPlant.Reset();
  UpdateUIWithCurrentPlantCount();
  // Any plant put down on the bench (moved there, or sent back) may complete a group: the merge check
  // passes over a plant while it is carried, so it runs once the plant is down.
  if (sjplantManager && IsBattlePosition(plant->transform()->parent())) sjplantManager->TryUpgradePlants();
}

bool PlantingSystem::MayPlantCode(const std::string& code) const {
  const auto [n, found] = HasSameTypeInPlantingPositions(code);
  const bool atLimit = static_cast<int>(plantedPlantTypes.size()) >= PlantingLimit();
  return n < kMaxPlantsOfOneCode && (found || !atLimit);
}

Transform* PlantingSystem::FreeFieldPositionAt(Vector3 world) const {
  for (const Ref<Transform>& p : plantingPositions) {
    if (p && !IsBattlePosition(p.get()) && IsUnderPoint(p.get(), world)) return IsFree(p.get()) ? p.get() : nullptr;
  }
  return nullptr;
}

bool PlantingSystem::PlantOnField(GameObject* plant, Transform* position) {
  if (!plant || !position || IsBattlePosition(position) || !IsFree(position)) return false;
  const auto* attributes = plant->GetComponent<Plantsx>();
  if (!MayPlantCode(attributes ? attributes->plantCode : std::string())) return false;
  MovePlantToTarget(plant, position);
  NotifyPlantPlaced(plant, position);
  BattleEvents::Current().Publish(FieldPlanted{});
  ++RunStatistics::Current().plantsSet;
  PlayPlantSound();
  SpawnDirt(position);
  UpdateUIWithCurrentPlantCount();
  return true;
}

void PlantingSystem::MovePlantToTarget(GameObject* plant, Transform* target) {
  plant->transform()->SetParent(target, false);
  plant->transform()->SetLocalPosition({0, 0, 0});
  auto* sprite = plant->GetComponent<SpriteRenderer>();
  const auto* cell = target->GetComponent<SpriteRenderer>();
  if (sprite && cell) {
    sprite->SetSortingLayerIndex(cell->sortingLayerIndex());
    sprite->SetSortingOrder(cell->sortingOrder());
  }
}

void PlantingSystem::ReturnPlantToOriginalPosition() {
  GameObject* plant = currentFollowingPlant.get();
  if (!plant) return;
  plant->transform()->SetParent(originalParent.get(), false);
  plant->transform()->SetLocalPosition(originalLocalPosition);
  if (auto* sprite = plant->GetComponent<SpriteRenderer>()) {
    sprite->SetSortingLayerIndex(originalSortingLayer);
    sprite->SetSortingOrder(originalSortingOrder);
  }
}

std::vector<PlantingSystem::Registration>::iterator PlantingSystem::FindRegistration(const GameObject* plant) {
  return std::find_if(plantedPlants.begin(), plantedPlants.end(), [plant](const Registration& r) { return r.plant.get() == plant; });
}

bool PlantingSystem::IsPlanted(const GameObject* plant) const {
  return std::any_of(plantedPlants.begin(), plantedPlants.end(), [plant](const Registration& r) { return r.plant.get() == plant; });
}

void PlantingSystem::NotifyPlantPlaced(GameObject* plant, Transform* position) {
  if (!plant) return;
  const auto* attributes = plant->GetComponent<Plantsx>();
  BattleEvents::Current().Publish(PlantPlaced{plant, !IsBattlePosition(position)});
  Registration entry{Ref<Transform>(position), Ref<GameObject>(plant), attributes ? attributes->plantCode : std::string()};
  const auto same =
      std::find_if(plantedPlants.begin(), plantedPlants.end(), [position](const Registration& r) { return r.position.get() == position; });
  if (same == plantedPlants.end()) {
    plantedPlants.push_back(entry);
  } else {
    // One registration per position: the one there before stops counting.
    Uncount(same->plantCode);
    *same = entry;
  }
  ++plantedPlantTypes[entry.plantCode];
}

void PlantingSystem::NotifyPlantRemoved(GameObject* plant) {
  if (!plant) return;
  // A plant never registered (one the scene set on the field) has nothing to take away; taking it
  // anyway would lower the count of a registered plant of the same code.
  const auto entry = FindRegistration(plant);
  if (entry == plantedPlants.end()) return;
  BattleEvents::Current().Publish(PlantRemoved{plant});
  Uncount(entry->plantCode);
  plantedPlants.erase(entry);
}

void PlantingSystem::Uncount(const std::string& code) {
  if (const auto it = plantedPlantTypes.find(code); it != plantedPlantTypes.end() && --it->second <= 0) {
    plantedPlantTypes.erase(it);
  }
}

void PlantingSystem::OnSunValueLevelChanged() {
  plantedPlantTypes.clear();
  for (const Registration& entry : plantedPlants) ++plantedPlantTypes[entry.plantCode];
  UpdateUIWithCurrentPlantCount();
}

void PlantingSystem::PlayEffectsOnPlantGeneration(Transform* position) {
  PlayPlantSound();
  SpawnDirt(position);
}

void PlantingSystem::DestroyPlant(GameObject* plant) {
  if (!plant) return;
  if (!plant->destroyPending()) ++RunStatistics::Current().plantsDestroyed;
  if (!IsBattlePosition(plant->transform()->parent())) NotifyPlantRemoved(plant);
  // The item system hands the plant's items back before it goes; the plant goes with or without it.
  BattleEvents::Current().Publish(PlantDestroying{plant});
  Destroy(plant);
}

void PlantingSystem::ShowHint(Transform* position, bool isBattlePosition) {
  // The hint already over this position stays rather than being remade every frame.
  if (currentHint && currentHint->transform()->parent() == position) return;
  HideHint();
  const Ref<GameObject>& prefab = isBattlePosition ? battleHintPrefab : plantingHintPrefab;
  if (!prefab) return;
  currentHint.Reset(Instantiate(prefab.get(), position->position(), 0.0f, position));
}

void PlantingSystem::HideHint() {
  if (currentHint) Destroy(currentHint.get());
  currentHint.Reset();
}

void PlantingSystem::ShowArrowAtCurrentPlant(GameObject* plant, Transform* position) {
  if (plant && !plant->activeInHierarchy()) return;
  HideArrow();
  if (!arrowPrefab) return;
  currentArrow.Reset(Instantiate(arrowPrefab.get(), position->position(), 0.0f, position));
}

void PlantingSystem::HideArrow() {
  if (currentArrow) Destroy(currentArrow.get());
  currentArrow.Reset();
}

void PlantingSystem::PlayPlantSound() {
  if (plantSound && audioSource) audioSource->PlaySound(plantSound, 1.0f);
}

void PlantingSystem::SpawnDirt(Transform* position) {
  if (!dirtPrefab || !position) return;
  GameObject* dirt = Instantiate(dirtPrefab.get(), position->position(), 0.0f, position);
  Destroy(dirt, kDirtSeconds);
}

void PlantingSystem::UpdateUIWithCurrentPlantCount() {
  if (!levelText || !sunValueManager) return;
  levelText->text = Format(Shown("种植种类：{0}/{1}"), static_cast<int>(plantedPlantTypes.size()), PlantingLimit());
}

}  // namespace fr
