/*
 * Copies the spawner's endless flag to the marker each frame, writing only when the two differ;
 * without a spawner the marker is off.
 */
#include "presentation/info/EndlessMarker.h"

#include "platform/ui/Graphic.h"
#include "waves/ZombieSpawner.h"

namespace fr {

FR_REGISTER_COMPONENT(EndlessMarker);

void EndlessMarker::Fields(FieldVisitor& v) { Field(v, "marker", marker); }

void EndlessMarker::LateUpdate() {
  if (!marker) return;
  const ZombieSpawner* spawner = ZombieSpawner::Instance();
  const bool endless = spawner && spawner->isEndless;
  if (marker->enabled() != endless) marker->SetEnabled(endless);
}

}  // namespace fr
