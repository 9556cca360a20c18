/*
 * Deactivates the shown objects of a list on call; empty entries and objects already inactive by
 * their own flag are left alone.
 */
#include "presentation/menus/HideListedObjects.h"

namespace fr {

FR_REGISTER_COMPONENT(HideListedObjects);

void HideListedObjects::Fields(FieldVisitor& v) { Field(v, "prefabInstances", prefabInstances); }

void HideListedObjects::Methods(MethodBinder& m) { m.Method("Jy", &HideListedObjects::Jy); }

void HideListedObjects::Jy() {
  for (const Ref<GameObject>& o : prefabInstances) {
    if (o && o->activeSelf()) o->SetActive(false);
  }
}

}  // namespace fr
