#pragma once
// What a shot or a line attack does to a zombie besides the damage: its status effect and its push back.
// A push runs as a routine of the zombie itself, so it outlives the shot that caused it and ends, without
// touching anything, if the zombie goes first.
#include "waves/ZombieEffect.h"

namespace fr {

class Zombie;

// The extra push a zombie takes while it is in the air.
inline constexpr float kLaunchedKnockbackBonus = 15.0f;

// Passes `effect` with the zombie's own duration for it (the slow duration for charm, the nausea
// duration for launch); nothing for None or without a zombie.
void ApplyZombieEffect(Zombie* zombie, ZombieEffect effect);

// Moves the zombie from where it stands now `distance` units towards +x over `duration` seconds.
void PushZombie(Zombie& zombie, float distance, float duration);

// After `delay` seconds, pushes the zombie by `distance` (plus the launched bonus when it is in the air
// at that moment) over `duration` seconds.
void PushZombieLater(Zombie& zombie, float delay, float distance, float duration);

}  // namespace fr
