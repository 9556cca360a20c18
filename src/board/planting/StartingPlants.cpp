#include "board/planting/StartingPlants.h"

#include "board/planting/PlantingSystem.h"
#include "plants/Plant.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "shared/BattleEvents.h"
#include "shared/RunStatistics.h"
#include "shared/events/FieldPlanted.h"

namespace fr {

FR_REGISTER_COMPONENT(StartingPlants);

void StartingPlants::Fields(FieldVisitor& v) { Field(v, "placements", placements); }

void StartingPlants::Start() {
  bool placedOnLawn = false;
  for (const Placement& p : placements) {
    if (!p.plant || !p.position) continue;
    if (p.position->childCount() > 0) {
      Log::Warning("Position {0} already holds a plant.", p.position->name());
      continue;
    }
    GameObject* plant = Instantiate(p.plant.get(), p.position.get());
    ++RunStatistics::Current().plantsSet;
    plant->transform()->SetLocalPosition({0, 0, 0});
    // Drawn in the position's row, so zombies of nearer rows pass in front.
    if (auto* cell = p.position->GetComponent<Renderer>()) {
      for (Renderer* r : plant->GetComponentsInChildren<Renderer>(true)) r->SetSortingLayerIndex(cell->sortingLayerIndex());
    }
    if (auto* behaviour = plant->GetComponent<Plant>()) {
      behaviour->Find();
      behaviour->InitForPlace();
    }
    // A plant set on the lawn is planted as a dragged one is: registered, and counted for its bonds.
    if (PlantingSystem* board = PlantingSystem::Instance(); board && !PlantingSystem::IsBattlePosition(p.position.get())) {
      board->NotifyPlantPlaced(plant, p.position.get());
      placedOnLawn = true;
    }
  }
  if (placedOnLawn) BattleEvents::Current().Publish(FieldPlanted{});
}

}  // namespace fr
