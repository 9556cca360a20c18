#pragma once
// The tracking bond ("追踪"): extra critical rate and critical damage, remembered per plant so that each
// application first takes back that plant's earlier bonuses.
#include <vector>

#include "bonds/effects/BondEffect.h"

namespace fr {

class BondZz final : public BondEffect {
  FR_COMPONENT(BondZz)
 public:
  struct PlantEffect {
    Ref<GameObject> plant;
    int level = 0;
    float criticalRateBonus = 0.0f;
    float criticalMultiplierBonus = 0.0f;
  };

  BondZz() : BondEffect("追踪") {}
  // One record per plant (a plant's scene object is its key).
  std::vector<PlantEffect> plantEffects;

  void ApplyEffect(GameObject* plant) override;
  // Takes back the bonuses of every plant it still holds.
  void OnDestroy() override;

 protected:
  bool Undo(GameObject* plant) override;
};

}  // namespace fr
