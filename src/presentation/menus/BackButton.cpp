/*
 * Activates the hidden objects of a list on call; empty entries and objects whose own flag is
 * already set are left alone.
 */
#include "presentation/menus/BackButton.h"

namespace fr {

FR_REGISTER_COMPONENT(BackButton);

void BackButton::Fields(FieldVisitor& v) { Field(v, "prefabInstances", prefabInstances); }

void BackButton::Methods(MethodBinder& m) { m.Method("Fanhuil", &BackButton::Fanhuil); }

void BackButton::Fanhuil() {
  for (const Ref<GameObject>& o : prefabInstances) {
    if (o && !o->activeSelf()) o->SetActive(true);
  }
}

}  // namespace fr
