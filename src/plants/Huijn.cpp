/*
 * Spawn puts the copy at this object's position and rotation, then destroys the object even when
 * no template is set.
 */
#include "plants/Huijn.h"

#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(Huijn);

void Huijn::Fields(FieldVisitor& v) { Field(v, "prefabToSpawn", prefabToSpawn); }

void Huijn::Methods(MethodBinder& m) { m.Method("Spawn", &Huijn::Spawn); }

void Huijn::Spawn() {
  if (prefabToSpawn) Instantiate(prefabToSpawn.get(), transform()->position(), transform()->rotation());
  Destroy(gameObject());
}

}  // namespace fr
