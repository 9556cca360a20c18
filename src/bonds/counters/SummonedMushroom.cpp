/*
 * Waits, strikes once and removes itself after lingering. Strike first picks its targets and only
 * then affects them, so that deaths it causes cannot disturb the search.
 */
#include "bonds/counters/SummonedMushroom.h"

#include <map>
#include <vector>

#include "plants/HitEffects.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "waves/Zombie.h"
#include "waves/ZombieHealth.h"

namespace fr {

FR_REGISTER_COMPONENT(SummonedMushroom);

void SummonedMushroom::Fields(FieldVisitor& v) {
  Field(v, "zombieEffect", zombieEffect);
  Field(v, "damage", damage);
  Field(v, "firstOfEachRow", firstOfEachRow);
  Field(v, "strikeDelay", strikeDelay);
  Field(v, "lingerTime", lingerTime);
}

void SummonedMushroom::Start() { StartCoroutine(StrikeLater()); }

Routine SummonedMushroom::StrikeLater() {
  co_await WaitForSeconds{strikeDelay};
  Strike();
  Destroy(gameObject(), lingerTime);
}

void SummonedMushroom::Strike() {
  std::vector<Ref<Zombie>> targets;
  std::map<int, Zombie*> leading;  // per row, the one nearest the house
  for (Zombie* zombie : FindObjectsOfType<Zombie>()) {
    const ZombieHealth* health = zombie->GetComponent<ZombieHealth>();
    if (!health || health->isDead) continue;
    if (!firstOfEachRow) {
      targets.emplace_back(zombie);
    } else if (!zombie->isCharming) {
      // A new row starts as null, so its first zombie takes the place; after that a smaller x
      // wins, 3 over 5. Raw pointers suffice here because nothing is struck until the scan ends.
      Zombie*& front = leading[zombie->pos_row];
      if (!front || zombie->transform()->position().x < front->transform()->position().x) front = zombie;
    }
  }
  for (const auto& [row, zombie] : leading) targets.emplace_back(zombie);
  // A strike can fell a zombie, and its death others' (a falling part, loot): each is read again.
  for (const Ref<Zombie>& zombie : targets) {
    if (zombie) ApplyZombieEffect(zombie.get(), zombieEffect);
    // The effect is applied even with zero damage. The reference is tested again because the
    // effect may have removed the zombie, and isDead because an earlier strike may have killed it.
    if (!zombie || damage <= 0) continue;
    if (auto* health = zombie->GetComponent<ZombieHealth>(); health && !health->isDead) health->TakeDamage(damage);
  }
}

}  // namespace fr
