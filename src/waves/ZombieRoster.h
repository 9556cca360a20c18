#pragma once
// The zombies of this engine, joined in their Awake and gone in their OnDestroy: searches for a zombie
// in reach walk these few instead of a circle query over every shape in reach (the board's cells, the
// UI's buttons, the shots). Only a zombie's collider sits on the zombies' layer, so the two find the same.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"

namespace fr {

class Zombie;

class ZombieRoster {
 public:
  static ZombieRoster& Current();

  void Join(Zombie* zombie);
  void Leave(Zombie* zombie);
  // The colliders of zombies that OverlapCircleAll finds on `mask`, in its order (creation order).
  std::vector<Collider2D*> InCircle(Vector2 center, float radius, unsigned mask);

 private:
  struct Entry {
    Ref<Zombie> zombie;  // one whose OnDestroy was not heard (another engine current) reads as absent
    Ref<Collider2D> collider;
  };
  std::vector<Entry> entries_;
  std::vector<Collider2D*> found_;  // kept between searches: they run for every homing shot every step
};

}  // namespace fr
