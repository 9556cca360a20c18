/*
 * Goes through a list on call and deactivates each object still set active, skipping empty
 * entries.
 */
#include "presentation/menus/Jinyong.h"

namespace fr {

FR_REGISTER_COMPONENT(Jinyong);

void Jinyong::Fields(FieldVisitor& v) { Field(v, "prefabInstances", prefabInstances); }

void Jinyong::Methods(MethodBinder& m) { m.Method("Jy", &Jinyong::Jy); }

void Jinyong::Jy() {
  for (const Ref<GameObject>& o : prefabInstances) {
    if (o && o->activeSelf()) o->SetActive(false);
  }
}

}  // namespace fr
