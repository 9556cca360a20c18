/*
 * Adds one to the planting system's gmJiar, or nothing without an instance.
 */
#include "board/planting/Guanm.h"

#include "board/planting/PlantingSystem.h"

namespace fr {

FR_REGISTER_COMPONENT(Guanm);

void Guanm::Start() {
  if (PlantingSystem* board = PlantingSystem::Instance()) board->gmJiar += 1;
}

}  // namespace fr
