/*
 * Spawns one copy of targetPrefab at Start, kDrop (0.22) lower and with the same rotation; without
 * a template it just logs a warning.
 */
#include "plants/Shilihua.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(Shilihua);

void Shilihua::Fields(FieldVisitor& v) { Field(v, "targetPrefab", targetPrefab); }

void Shilihua::Start() {
  if (!targetPrefab) {
    Log::Warning("Target Prefab is not assigned.");
    return;
  }
  const Vector3 at = transform()->position();
  Instantiate(targetPrefab.get(), Vector3{at.x, at.y - kDrop, at.z}, transform()->rotation());
}

}  // namespace fr
