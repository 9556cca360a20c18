/*
 * Keeps the joined zombies with their colliders and answers circle searches by testing each
 * collider in turn, looking a missing one up again through its zombie.
 */
#include "waves/ZombieRoster.h"

#include <algorithm>

#include "platform/core/Services.h"
#include "platform/physics/Physics2D.h"
#include "waves/Zombie.h"

namespace fr {

ZombieRoster& ZombieRoster::Current() { return CurrentServices().Get<ZombieRoster>(); }

void ZombieRoster::Join(Zombie* zombie) {
  entries_.push_back(Entry{Ref<Zombie>(zombie), Ref<Collider2D>(zombie->GetComponent<Collider2D>())});
}

void ZombieRoster::Leave(Zombie* zombie) {
  // Also clears entries whose zombie is already gone, so a missed Leave() does not linger past the
  // next one.
  std::erase_if(entries_, [zombie](const Entry& e) { return !e.zombie || e.zombie.get() == zombie; });
}

std::vector<Collider2D*> ZombieRoster::InCircle(Vector2 center, float radius, unsigned mask) {
  found_.clear();
  for (Entry& e : entries_) {
    Collider2D* c = e.collider.get();
    if (!c) {
      if (!e.zombie) continue;
      // Its collider went, or came after it joined.
      c = e.zombie->GetComponent<Collider2D>();
      e.collider.Reset(c);
      if (!c) continue;
    }
    if (Physics2D::OverlapsCircle(*c, center, radius, mask)) found_.push_back(c);
  }
  // Entries stand in join order, which may differ from creation order.
  std::sort(found_.begin(), found_.end(), [](const Collider2D* x, const Collider2D* y) { return x->sequence() < y->sequence(); });
  return found_;
}

}  // namespace fr
