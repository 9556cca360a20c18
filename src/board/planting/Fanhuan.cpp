/*
 * Pays a plant's refund as it is destroyed, if the shovel is removing it or chushou is set. Start
 * finds the shovel that OnDestroy later asks, and the spawn manager creates the pickups around the
 * plant's last position.
 */
#include "board/planting/Fanhuan.h"

#include "board/planting/ShovelScript.h"
#include "board/planting/SpawnManager.h"
#include "board/sun/SunValue.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(Fanhuan);

void Fanhuan::Fields(FieldVisitor& v) {
  Field(v, "prefabToSpawn", prefabToSpawn);
  Field(v, "numberOfObjects", numberOfObjects);
  Field(v, "spawnAreaSize", spawnAreaSize);
  Field(v, "chushou", chushou);
}

// Five pickups with a value of 25 give 125.
int Fanhuan::SunBack() const {
  const SunValue* sun = prefabToSpawn ? prefabToSpawn->GetComponent<SunValue>() : nullptr;
  return sun ? sun->value * numberOfObjects : 0;
}

void Fanhuan::Start() {
  if (!shovelScript) shovelScript.Reset(FindObjectOfType<ShovelScript>());
  if (!shovelScript) Log::Warning("No ShovelScript in the scene: {0} is refunded only when sold.", gameObject()->name);
}

// The reason is read only here, so chushou must be set before the plant is destroyed.
void Fanhuan::OnDestroy() {
  const bool shovelled = shovelScript && shovelScript->IsRemovingWithShovel(gameObject());
  if (!shovelled && !chushou) return;
  SpawnManager* spawner = SpawnManager::Instance();
  if (!spawner) {
    Log::Warning("No SpawnManager in the scene: the refund of {0} is not paid.", gameObject()->name);
    return;
  }
  if (!prefabToSpawn) {
    Log::Warning("No refund template on {0}.", gameObject()->name);
    return;
  }
  spawner->SpawnPrefabs(prefabToSpawn.get(), numberOfObjects, transform()->position(), spawnAreaSize);
}

}  // namespace fr
