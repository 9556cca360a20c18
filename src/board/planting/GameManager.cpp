#include "board/planting/GameManager.h"

#include "board/planting/PlantingSystem.h"
#include "equipment/DragAndDropSystem.h"
#include "platform/core/Log.h"

namespace fr {

FR_REGISTER_COMPONENT(GameManager);

void GameManager::Fields(FieldVisitor& v) { Field(v, "plantingSystem", plantingSystem); }

void GameManager::OnDragAndDropSystemInstantiated(DragAndDropSystem* dragAndDropSystem) {
  if (!dragAndDropSystem || !plantingSystem) {
    Log::Error(kHandOverError);
    return;
  }
  dragAndDropSystem->plantingSystem = plantingSystem;
}

}  // namespace fr
