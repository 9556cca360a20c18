#include "presentation/PlantInfoDisplay.h"

namespace fr {

FR_REGISTER_COMPONENT(PlantInfoDisplay);

void PlantInfoDisplay::Awake() {
  if (ClaimInstance()) HidePlantInfo();
}

void PlantInfoDisplay::DisplayPlantInfo(GameObject* plant) {
  selectedPlant.Reset(plant);
  open_ = plant != nullptr;
}

void PlantInfoDisplay::HidePlantInfo() {
  selectedPlant.Reset();
  open_ = false;
}

}  // namespace fr
