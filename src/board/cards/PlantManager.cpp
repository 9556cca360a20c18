/*
 * Looks up plant templates by their place in a list, with a bounds check on single lookups.
 */
#include "board/cards/PlantManager.h"

#include "platform/core/Log.h"

namespace fr {

FR_REGISTER_COMPONENT(PlantManager);

void PlantManager::Fields(FieldVisitor& v) { Field(v, "plantPrefabs", plantPrefabs); }

GameObject* PlantManager::GetPlantPrefab(int index) const {
  if (index < 0 || index >= static_cast<int>(plantPrefabs.size())) {
    Log::Error("Index out of range.");
    return nullptr;
  }
  // An empty slot within range gives null without an error.
  return plantPrefabs[static_cast<std::size_t>(index)].get();
}

// Empty slots stay in as null, so indices match plantPrefabs.
std::vector<GameObject*> PlantManager::GetAllPlantPrefabs() const {
  std::vector<GameObject*> all;
  all.reserve(plantPrefabs.size());
  for (const Ref<GameObject>& p : plantPrefabs) all.push_back(p.get());
  return all;
}

}  // namespace fr
