/*
 * Remembers which plant is selected and sells it on request through the planting board.
 */
#include "presentation/PlantInfoDisplay.h"

#include "board/PlantingSystem.h"
#include "plants/Fanhuan.h"
#include "platform/core/Log.h"

namespace fr {

FR_REGISTER_COMPONENT(PlantInfoDisplay);

void PlantInfoDisplay::Methods(MethodBinder& m) { m.Method("ChuShou", &PlantInfoDisplay::ChuShou); }

void PlantInfoDisplay::Awake() {
  // Only the instance that wins the claim clears its selection.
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

void PlantInfoDisplay::ChuShou() {
  GameObject* plant = selectedPlant.get();
  if (!plant) {
    Log::Warning("尝试出售未选中的植物！");
    return;
  }
  // Must be set before DestroyPlant, while the plant's refund component can still be marked.
  if (auto* refund = plant->GetComponent<Fanhuan>()) refund->chushou = true;
  if (PlantingSystem* board = PlantingSystem::Instance()) {
    board->DestroyPlant(plant);
  } else {
    Log::Error("PlantingSystem 实例未初始化。");
  }
  // Runs even without a board, so the panel closes either way.
  HidePlantInfo();
}

}  // namespace fr
