/*
 * Keeps one live instance and passes its planting system to the drag-and-drop system that reports
 * in.
 */
#include "board/GameManager.h"

#include "board/PlantingSystem.h"
#include "equipment/DragAndDropSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(GameManager);

void GameManager::Fields(FieldVisitor& v) { Field(v, "plantingSystem", plantingSystem); }

void GameManager::Awake() {
  if (instance_ && instance_ != this) {
    Destroy(gameObject());
    return;
  }
  instance_ = this;
}

void GameManager::OnDestroy() {
  // A duplicate being destroyed must not clear the instance that stays.
  if (instance_ == this) instance_ = nullptr;
}

void GameManager::OnDragAndDropSystemInstantiated(DragAndDropSystem* dragAndDropSystem) {
  // If either is missing, the error is logged and nothing is assigned.
  if (!dragAndDropSystem || !plantingSystem) {
    Log::Error(kHandOverError);
    return;
  }
  dragAndDropSystem->plantingSystem = plantingSystem;
}

}  // namespace fr
