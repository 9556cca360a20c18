#pragma once
// The plant info panel. What the board needs of it now: being told which plant a click selected and
// when a drag hides it. The panel's contents arrive with the tooltips.
#include "platform/core/Singleton.h"

namespace fr {

class PlantInfoDisplay final : public Singleton<PlantInfoDisplay> {
  FR_COMPONENT(PlantInfoDisplay)
 public:
  Ref<GameObject> selectedPlant;

  bool isOpen() const { return open_; }

  void DisplayPlantInfo(GameObject* plant);
  void HidePlantInfo();
  // The sell button: the selected plant is marked sold (so its refund, if it has one, pays) and removed.
  void ChuShou();

  void Methods(MethodBinder& m) override;
  void Awake() override;

 private:
  bool open_ = false;
};

}  // namespace fr
