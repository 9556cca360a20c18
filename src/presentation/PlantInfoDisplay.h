#pragma once
// The plant info panel. What the board needs of it now: being told which plant a click selected and
// when a drag hides it. The panel's contents arrive with the tooltips.
#include "platform/core/Behaviour.h"

namespace fr {

class PlantInfoDisplay final : public Behaviour {
  FR_COMPONENT(PlantInfoDisplay)
 public:
  Ref<GameObject> selectedPlant;

  static PlantInfoDisplay* Instance() { return instance_; }
  bool isOpen() const { return open_; }

  void DisplayPlantInfo(GameObject* plant);
  void HidePlantInfo();

  void Awake() override;
  void OnDestroy() override;

 private:
  bool open_ = false;
  static inline PlantInfoDisplay* instance_ = nullptr;
};

}  // namespace fr
