#pragma once

namespace fr {

class GameObject;

// A bond's effect on the plants that carry it: told its level, then applied to a plant.
class IBondEffect {
 public:
  static constexpr const char* kTypeName = "IBondEffect";
  virtual ~IBondEffect() = default;
  virtual void SetBondLevel(int level) = 0;
  virtual void ApplyEffect(GameObject* plant) = 0;
};

}  // namespace fr
