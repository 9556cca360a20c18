/*
 * Registers the component and exposes its planting system reference to field visitors.
 */
#include "board/planting/GameManager.h"

#include "board/planting/PlantingSystem.h"

namespace fr {

FR_REGISTER_COMPONENT(GameManager);

void GameManager::Fields(FieldVisitor& v) { Field(v, "plantingSystem", plantingSystem); }

}  // namespace fr
