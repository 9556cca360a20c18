#pragma once
// The board publishes it when it registers a plant on a position (dropped there, bought onto it, set by
// the scene), before the registration: the bond count takes the plant's bonds.
#include "platform/core/Fwd.h"

namespace fr {

struct PlantPlaced {
  GameObject* plant = nullptr;
  bool onField = false;  // a field position rather than the bench
};

}  // namespace fr
