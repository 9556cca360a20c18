#pragma once
// The sun mushroom ("阳光菇"): a shot that passes it may become a sun pickup instead (chance `gaLv`), at most
// `spawnLimit` a wave; each cleared wave gives it its quota back. A chance of 0 never converts, and a shot
// another plant already took, or one made from another (a flame version, a splash), is left alone. Off
// the lawn it takes nothing.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Fwd.h"

namespace fr {

class ZombieSpawner;

class Yangguanggu final : public Behaviour {
  FR_COMPONENT(Yangguanggu)
 public:
  Ref<GameObject> prefabToInstantiate;
  float gaLv = 0.0f;
  int spawnLimit = 0;
  int currentSpawnCount = 0;

  void ResetSpawnCount();
  void HandleWaveStart();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  Ref<ZombieSpawner> spawner_;
  SubscriptionId subscription_ = 0;
};

}  // namespace fr
