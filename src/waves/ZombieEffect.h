#pragma once
#include "platform/core/Fields.h"

namespace fr {

// A status effect a projectile or line attack passes to Zombie::ApplyEffect.
enum class ZombieEffect { None = 0, Butter = 1, Freeze = 2, Slow = 3, Charm = 4, Nauseous = 5, Launch = 6 };

}  // namespace fr
FR_ENUM_NAMES(fr::ZombieEffect, "None", "Butter", "Freeze", "Slow", "Charm", "Nauseous", "Launch");
