#include "equipment/DragAndDropSystem.h"

#include <algorithm>
#include <functional>
#include <string>

#include "board/planting/GameManager.h"
#include "board/planting/PlantingSystem.h"
#include "equipment/EquipmentManager.h"
#include "equipment/Item.h"
#include "plants/PlantHealth.h"
#include "plants/Plantsx.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "shared/BattleEvents.h"
#include "shared/BondCount.h"
#include "shared/RunStatistics.h"
#include "shared/events/PlantDestroying.h"
#include "shared/events/PlantRecordDestroyed.h"

namespace fr {

FR_REGISTER_COMPONENT(DragAndDropSystem);

namespace {

bool OnBench(const Plantsx* plant) { return PlantingSystem::IsBattlePosition(plant->transform()->parent()); }

// A change of the plant's bonds, recounted around when the plant is in the bond count: only a plant the
// board counts (on the field, registered) is; counting another would leave a contribution nothing takes
// back.
void ChangeBonds(Plantsx* plant, const PlantingSystem* board, const std::string& addedBond, const std::function<void()>& change) {
  const bool counted = !OnBench(plant) && board && board->IsPlanted(plant->gameObject());
  if (BondCount* count = counted ? BondCount::Current() : nullptr) {
    count->Recount(plant->gameObject(), addedBond, change);
  } else {
    change();
  }
}

}  // namespace

void DragAndDropSystem::Fields(FieldVisitor& v) {
  Field(v, "fallbackUIObject", fallbackUIObject);
  Field(v, "plantingSystem", plantingSystem);
}

void DragAndDropSystem::Awake() {
  if (!ClaimInstance()) return;
  // One being destroyed is no longer the instance, which hands nothing back.
  BattleEvents::Current().Subscribe<PlantDestroying>(this, [this](const PlantDestroying& e) {
    if (!dying()) OnPlantDestroyed(e.plant->GetComponent<Plantsx>(), true);
  });
  // A plant whose record goes goes as a whole (an instance being destroyed itself takes nothing along).
  BattleEvents::Current().Subscribe<PlantRecordDestroyed>(this, [this](const PlantRecordDestroyed& e) {
    if (!dying()) Destroy(e.plant);
  });
  const GameManager* manager = GameManager::Instance();
  if (!manager || !manager->plantingSystem) {
    Log::Error(GameManager::kHandOverError);
    return;
  }
  plantingSystem = manager->plantingSystem;
}

Vector3 DragAndDropSystem::MousePoint() {
  const Camera* camera = Camera::main();
  const Vector3 world = camera ? camera->ScreenToWorldPoint(Input::mousePosition()) : Vector3{};
  return {world.x, world.y, 0.0f};
}

void DragAndDropSystem::StartDragging(GameObject* obj) {
  if (!obj) return;
  draggingObject.Reset(obj);
  initialOffset = MousePoint() - obj->transform()->position();
  originalParent.Reset(obj->transform()->parent());
  originalLocalPosition = obj->transform()->localPosition();
}

void DragAndDropSystem::DraggingUpdate() {
  GameObject* item = draggingObject.get();
  if (!item) return;
  if (GameObject* top = GameObject::Find("TopUI"); top && item->transform()->parent() != top->transform()) {
    item->transform()->SetParent(top->transform(), true);
  }
  item->transform()->SetPosition(MousePoint() - initialOffset);
}

bool DragAndDropSystem::IsMouseOverCollider(const Transform* position, Vector3 world) {
  return PlantingSystem::IsUnderPoint(position, world);
}

void DragAndDropSystem::StopDragging() {
  GameObject* item = draggingObject.get();
  if (!item) return;
  // A control over the board (an open panel) takes the drop, as it takes the board's own plant drags.
  const bool overControl = EventSystem::current().RaycastUI(Input::mousePosition(), item->transform()) != nullptr;
  if (plantingSystem && !overControl) {
    const Vector3 mouse = MousePoint();
    for (Transform* position : plantingSystem->GetAllPlantingPositions()) {
      if (!IsMouseOverCollider(position, mouse) || position->children().empty()) continue;
      // The plant among the position's children (a hint, an arrow or dirt may stand there too); a
      // position holding no plant refuses the item.
      EquipToPlant(PlantingSystem::PlantOn(position), item);
      return;
    }
  }
  PlaceInFallbackPosition(item);
  Log::Info("Stop dragging ");
  draggingObject.Reset();
}

Transform* DragAndDropSystem::HolderFor(Plantsx* plant, const Item& item) {
  const auto holds = [plant](const std::string& bond) {
    return std::find(plant->bonds.begin(), plant->bonds.end(), bond) != plant->bonds.end();
  };
  if (item.name == Item::kMushroomToken && !holds("菌王")) {
    Log::Warning("无法将 {0} 装备到没有菌王羁绊的植物上", item.name);
    return nullptr;
  }
  if (!item.bondName.empty() && holds(item.bondName)) {
    Log::Warning("The bond name of this item conflicts with the plant's bonds.");
    return nullptr;
  }
  Transform* holder = plant->transform()->Find(kHolderPath);
  if (!holder) {
    Log::Error("zbl not found under Zbl on the plant.");
    return nullptr;
  }
  if (static_cast<int>(holder->children().size()) >= kMaxItems) {
    Log::Warning("The maximum number of equipment (3) has been reached.");
    return nullptr;
  }
  if (!plant->GetComponent<EquipmentManager>()) {
    Log::Error("No EquipmentManager found on this plant.");
    return nullptr;
  }
  return holder;
}

void DragAndDropSystem::EquipToPlant(GameObject* plant, GameObject* item) {
  Plantsx* wearer = plant ? plant->GetComponent<Plantsx>() : nullptr;
  Item* piece = item ? item->GetComponent<Item>() : nullptr;
  Transform* holder = wearer && piece ? HolderFor(wearer, *piece) : nullptr;
  if (!holder) {
    if (item) PlaceInFallbackPosition(item);
    draggingObject.Reset();
    return;
  }
  item->transform()->SetParent(holder, false);
  item->transform()->SetLocalPosition({0, 0, 0});
  item->transform()->SetLocalRotation(0.0f);
  item->transform()->SetLocalScale(Vector3::one());
  piece->SetPointerHandlers(false);
  Log::Info("Pointer handlers of {0} switched off.", piece->name);
  piece->JrZhw();
  ChangeBonds(wearer, plantingSystem.get(), piece->bondName, [&] {
    UpdatePlantAttributes(wearer, piece);
    piece->ItemObject.Reset(item);
    wearer->EquipItem(piece);
    plant->GetComponent<EquipmentManager>()->EquipItem(piece, holder);
  });
  ++RunStatistics::Current().itemsEquipped;
  draggingObject.Reset();
}

void DragAndDropSystem::UpdatePlantAttributes(Plantsx* plantScript, const Item* item) {
  if (!plantScript || !item) return;
  plantScript->health += item->healthBonus;
  // A health behaviour not started yet takes its maximum from `health` when it starts.
  if (auto* health = plantScript->GetComponent<PlantHealth>(); health && health->maxHealth > 0) health->AddMaxHealth(item->healthBonus);
  plantScript->attackPower += item->attackPowerBonus;
  plantScript->baseSpeed += item->attackSpeedBonus;
  plantScript->criticalRate += item->criticalRateBonus;
  plantScript->criticalDamageMultiplier += item->criticalDamageMultiplierBonus;
  if (!item->bondName.empty()) plantScript->AddBond(item->bondName);
}

void DragAndDropSystem::RemovePlantAttributes(Plantsx* plantScript, const Item* itemScript) {
  if (!plantScript || !itemScript) return;
  // Never below 1: a maximum of 0 is no health at all, and the current health follows the maximum down.
  plantScript->health = std::max(plantScript->health - itemScript->healthBonus, 1);
  if (auto* health = plantScript->GetComponent<PlantHealth>(); health && health->maxHealth > 0) {
    health->UpdateMaxHealth(std::max(health->maxHealth - itemScript->healthBonus, 1));
  }
  plantScript->attackPower -= itemScript->attackPowerBonus;
  plantScript->baseSpeed -= itemScript->attackSpeedBonus;
  plantScript->criticalRate -= itemScript->criticalRateBonus;
  plantScript->criticalDamageMultiplier -= itemScript->criticalDamageMultiplierBonus;
  if (!itemScript->bondName.empty()) plantScript->RemoveBond(itemScript->bondName);
}

void DragAndDropSystem::PlaceInFallbackPosition(GameObject* item) {
  if (!item) return;
  if (fallbackUIObject) {
    // Into the area's column: the drag's place is forgotten, so the area lays the item out in line.
    item->transform()->SetParent(fallbackUIObject.get(), false);
    item->transform()->SetLocalScale(Vector3::one());
    if (auto* rect = item->GetComponent<RectTransform>()) rect->SetAnchoredPosition({});
  } else {
    Log::Error("Fallback UI Object is not assigned!");
    PlaceBackToOriginalPosition(item);
  }
  // Only the dragged item's own return ends the drag: an item handed out meanwhile leaves it going.
  if (draggingObject.get() == item) draggingObject.Reset();
}

void DragAndDropSystem::PlaceBackToOriginalPosition(GameObject* item) {
  if (item && originalParent) {
    item->transform()->SetParent(originalParent.get(), false);
    item->transform()->SetLocalPosition(originalLocalPosition);
    item->transform()->SetLocalScale(Vector3::one());
  }
  draggingObject.Reset();
}

void DragAndDropSystem::Release(Item* item) {
  GameObject* object = item->ItemObject.get();
  object->transform()->SetParent(nullptr, true);
  item->SetPointerHandlers(true);
  Log::Info("Pointer handlers of {0} switched on.", item->name);
  item->NotifySpecialEffectOfRemoval();
  // Back to the item area rather than where the last drag began: that may have been another plant's
  // holder or the top layer.
  PlaceInFallbackPosition(object);
}

void DragAndDropSystem::OnPlantDestroyed(Plantsx* plantScript, bool isFromDestroyPlant) {
  DragAndDropSystem* items = Instance();
  if (!items || !plantScript) return;
  if (isFromDestroyPlant) {
    auto* record = plantScript->GetComponent<EquipmentManager>();
    for (const Ref<Item>& held : plantScript->GetEquippedItems()) {
      Item* item = held.get();
      if (!item || !item->ItemObject) continue;
      if (record) record->UnequipItem(item);
      plantScript->RemoveItem(item);
      items->Release(item);
    }
  }
  Destroy(plantScript->gameObject());
}

void DragAndDropSystem::OnItemRemovedFromPlant(Transform* plant) {
  Plantsx* wearer = plant ? plant->gameObject()->GetComponent<Plantsx>() : nullptr;
  DragAndDropSystem* items = Instance();
  if (!wearer || !items || !items->plantingSystem) return;
  for (const Ref<Item>& held : wearer->GetEquippedItems()) {
    Item* item = held.get();
    if (item && item->ItemObject) items->TakeOff(wearer, item);
  }
}

void DragAndDropSystem::TakeOff(Plantsx* wearer, Item* item) {
  if (!wearer || !item || !item->ItemObject) return;
  if (auto* record = wearer->GetComponent<EquipmentManager>()) record->UnequipItem(item);
  ChangeBonds(wearer, plantingSystem.get(), {}, [&] { RemovePlantAttributes(wearer, item); });
  wearer->RemoveItem(item);
  Release(item);
}

}  // namespace fr
