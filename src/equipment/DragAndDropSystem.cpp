#include "equipment/DragAndDropSystem.h"

#include "board/GameManager.h"
#include "board/PlantingSystem.h"
#include "plants/Plantsx.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(DragAndDropSystem);

void DragAndDropSystem::Fields(FieldVisitor& v) { Field(v, "plantingSystem", plantingSystem); }

void DragAndDropSystem::Awake() {
  if (!ClaimInstance()) return;
  if (GameManager* manager = GameManager::Instance()) {
    manager->OnDragAndDropSystemInstantiated(this);
  } else {
    Log::Error(GameManager::kHandOverError);
  }
}

void DragAndDropSystem::OnPlantDestroyed(Plantsx* plant, bool isFromDestroyPlant) {
  DragAndDropSystem* items = Instance();
  if (!items || !plant) return;
  GameObject* object = plant->gameObject();
  if (isFromDestroyPlant) {
    const bool onBench = PlantingSystem::IsBattlePosition(object->transform()->parent());
    if (!onBench && items->plantingSystem) items->plantingSystem->NotifyPlantRemoved(object);
  }
  Destroy(object);
}

}  // namespace fr
