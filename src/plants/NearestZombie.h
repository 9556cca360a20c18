#pragma once
// The collider on the zombies' layers (`zombieMask`, the layer "Zombie") nearest to a point within a
// radius (on a tie, the earliest created), for homing shots and aiming line attacks.
#include "waves/ZombieRoster.h"

namespace fr {

inline Collider2D* NearestZombie(Vector2 origin, float radius, unsigned zombieMask) {
  Collider2D* best = nullptr;
  float bestDistance = 0.0f;
  for (Collider2D* c : ZombieRoster::Current().InCircle(origin, radius, zombieMask)) {
    const float d = (Vector2(c->transform()->position()) - origin).sqrMagnitude();
    if (!best || d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace fr
