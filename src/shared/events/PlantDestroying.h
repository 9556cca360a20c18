#pragma once
// The board publishes it when it destroys a plant (the shovel, a sale, a merge, its death), before it goes:
// the item system hands the plant's items back to the item area.
#include "platform/core/Fwd.h"

namespace fr {

struct PlantDestroying {
  GameObject* plant = nullptr;
};

}  // namespace fr
