#include "board/PlantingSystem.h"

#include "platform/World.h"

namespace fr {

FR_REGISTER_COMPONENT(PlantingSystem);

void PlantingSystem::DestroyPlant(GameObject* plant) {
  if (!plant) return;
  // Off its position at once, so the position reads free in this same frame; gone at the frame's end.
  plant->transform()->SetParent(nullptr, true);
  Destroy(plant);
}

}  // namespace fr
