#pragma once
// The board publishes it when a registered plant leaves the field (to the bench, or destroyed), before
// its registration goes: the bond count gives back the plant's bonds.
#include "platform/core/Fwd.h"

namespace fr {

struct PlantRemoved {
  GameObject* plant = nullptr;
};

}  // namespace fr
