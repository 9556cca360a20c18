#pragma once
// The board publishes it on the release of a press on a plant that was not picked up: the info panel
// shows that plant.
#include "platform/core/Fwd.h"

namespace fr {

struct PlantClicked {
  GameObject* plant = nullptr;
};

}  // namespace fr
