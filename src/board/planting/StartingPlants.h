#pragma once
// Plants that stand on the board when a scene opens: a fight set up in scene data, or a bench to start
// from while there is no shop.
#include <vector>

#include "platform/core/Behaviour.h"

namespace fr {

class StartingPlants final : public Behaviour {
  FR_COMPONENT(StartingPlants)
 public:
  struct Placement {
    Ref<GameObject> plant;    // a plant template
    Ref<Transform> position;  // a field or bench position
    void Fields(FieldVisitor& v) {
      Field(v, "plant", plant);
      Field(v, "position", position);
    }
  };

  std::vector<Placement> placements;

  void Start() override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
