#pragma once
#include "platform/core/Fields.h"

namespace fr {

// Where a seed card is in its round: cooling down, waiting for sun, ready, or placing its plant.
enum class CardState { Cooling = 0, WaitingSun = 1, Ready = 2, WaitingPlant = 3 };

}  // namespace fr
FR_ENUM_NAMES(fr::CardState, "Cooling", "WaitingSun", "Ready", "WaitingPlant");
