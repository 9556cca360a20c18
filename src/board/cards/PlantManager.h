#pragma once
// The seed cards' store of plant templates. The last one created is the instance.
#include <vector>

#include "platform/core/Singleton.h"

namespace fr {

class PlantManager final : public Singleton<PlantManager> {
  FR_COMPONENT(PlantManager)
 public:
  std::vector<Ref<GameObject>> plantPrefabs;

  // The template at the index; null, with an error, for an index outside the list.
  GameObject* GetPlantPrefab(int index) const;
  std::vector<GameObject*> GetAllPlantPrefabs() const;

  void Fields(FieldVisitor& v) override;
  void Awake() override { AdoptInstance(this); }
};

}  // namespace fr
