/*
 * Reads figures off the running game without changing it: the plants on bench and field, and the
 * level of each displayed bond, with nothing filled in when the system behind them has no
 * instance.
 */
#include "app/BoardFigures.h"

#include <algorithm>

#include "board/planting/PlantingSystem.h"
#include "bonds/registry/BondDisplaySystem.h"
#include "bonds/registry/BondItemUI.h"
#include "plants/Plantsx.h"
#include "platform/core/GameObject.h"

namespace fr::app {

BoardFigures CountBoard() {
  BoardFigures figures;
  const PlantingSystem* board = PlantingSystem::Instance();
  if (!board) return figures;
  for (const Transform* position : board->GetAllPlantingPositions()) {
    GameObject* plant = PlantingSystem::PlantOn(position);
    if (!plant) continue;
    if (PlantingSystem::IsBattlePosition(position)) {
      ++figures.onBench;
      continue;
    }
    ++figures.onField;
    // A field plant without this component is counted but not named, so lawn can be shorter than
    // onField.
    if (const auto* record = plant->GetComponent<Plantsx>()) figures.lawn.push_back(record->plantname);
  }
  // Sorting makes the list independent of where the plants stand; duplicates stay.
  std::sort(figures.lawn.begin(), figures.lawn.end());
  return figures;
}

nlohmann::ordered_json BondLevels() {
  nlohmann::ordered_json bonds = nlohmann::ordered_json::object();
  if (const BondDisplaySystem* tracker = BondDisplaySystem::Instance()) {
    for (const auto& [code, entry] : tracker->displayedBonds) {
      if (entry) bonds[code] = entry->level;
    }
  }
  return bonds;
}

}  // namespace fr::app
