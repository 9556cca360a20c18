#pragma once
// The board. What plants need of it now: DestroyPlant takes a plant off its position and removes it.
// Handing back its items and taking it out of the bond count join with the items and bonds.
#include "platform/Behaviour.h"

namespace fr {

class PlantingSystem final : public Behaviour {
  FR_COMPONENT(PlantingSystem)
 public:
  void DestroyPlant(GameObject* plant);
};

}  // namespace fr
