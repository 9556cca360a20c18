/*
 * Goes through a list on call and activates each object that is set inactive; empty entries are
 * skipped.
 */
#include "presentation/menus/Fanhui.h"

namespace fr {

FR_REGISTER_COMPONENT(Fanhui);

void Fanhui::Fields(FieldVisitor& v) { Field(v, "prefabInstances", prefabInstances); }

void Fanhui::Methods(MethodBinder& m) { m.Method("Fanhuil", &Fanhui::Fanhuil); }

void Fanhui::Fanhuil() {
  for (const Ref<GameObject>& o : prefabInstances) {
    if (o && !o->activeSelf()) o->SetActive(true);
  }
}

}  // namespace fr
