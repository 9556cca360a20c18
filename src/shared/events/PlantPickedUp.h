#pragma once
// The board publishes it when a drag picks a plant up: the info panel closes.
#include "platform/core/Fwd.h"

namespace fr {

struct PlantPickedUp {
  GameObject* plant = nullptr;
};

}  // namespace fr
