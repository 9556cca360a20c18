#include "presentation/PlantInfoDisplay.h"

#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(PlantInfoDisplay);

void PlantInfoDisplay::Awake() {
  if (instance_ && instance_ != this) {
    Destroy(gameObject());
    return;
  }
  instance_ = this;
  HidePlantInfo();
}

void PlantInfoDisplay::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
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
