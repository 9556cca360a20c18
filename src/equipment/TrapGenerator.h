#pragma once
// The spirit wind's effect: an attack of the wearer, once the cooldown has run out, puts a trap under
// every zombie on the field; what a trap does to the zombies it touches is the trap template's.
#include "equipment/ISpecialEffect.h"
#include "platform/core/Behaviour.h"

namespace fr {

class TrapGenerator final : public Behaviour, public ISpecialEffect {
  FR_COMPONENT(TrapGenerator)
 public:
  Ref<GameObject> trapPrefab;
  float spawnInterval = 8.0f;
  float nextSpawnTime = 0.0f;  // game time

  void OnItemAttack(Item* item) override;
  void Jieru(Item*) override {}

  void Fields(FieldVisitor& v) override;

 private:
  void SpawnTraps() const;
};

}  // namespace fr
