/*
 * Places traps in answer to attack notices, at most once per spawnInterval of game time. No timer
 * runs in between: the attack itself compares the clock with nextSpawnTime, so a finished cooldown
 * waits for the next attack.
 */
#include "equipment/TrapGenerator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "shared/RunStatistics.h"

namespace fr {

FR_REGISTER_COMPONENT(TrapGenerator);

void TrapGenerator::Fields(FieldVisitor& v) {
  Field(v, "trapPrefab", trapPrefab);
  Field(v, "spawnInterval", spawnInterval);
  Field(v, "nextSpawnTime", nextSpawnTime);
}

void TrapGenerator::OnItemAttack(Item*) {
  if (!trapPrefab) {
    Log::Error("Trap prefab is not set.");
    return;
  }
  if (Time::time() < nextSpawnTime) return;
  SpawnTraps();
  // Counted from this attack, not from the old due time: with an interval of 8, an attack at 21
  // makes 29 the next possible time.
  nextSpawnTime = Time::time() + spawnInterval;
}

namespace {

// A zombie's parts (its bite range) carry its tag too: one trap per zombie, not one per part.
bool PartOfAZombie(const GameObject* tagged) {
  // Starts at the parent, because the object itself carries the tag in any case.
  for (const Transform* t = tagged->transform()->parent(); t; t = t->parent()) {
    if (t->gameObject()->CompareTag("Zombie")) return true;
  }
  return false;
}

}  // namespace

void TrapGenerator::SpawnTraps() const {
  for (GameObject* zombie : GameObject::FindGameObjectsWithTag("Zombie")) {
    if (PartOfAZombie(zombie)) continue;
    GameObject* trap = Instantiate(trapPrefab.get(), zombie->transform()->position(), 0.0f);
    ++RunStatistics::Current().trapsPlaced;
    if (auto* collider = trap->GetComponent<Collider2D>()) {
      // Trigger callbacks such as Whirlwind's need this.
      collider->isTrigger = true;
    } else {
      Log::Error("Trap collider is missing on the trap object.");
    }
  }
}

}  // namespace fr
