/*
 * Activates those objects of a list that are not active by their own flag, passing over empty
 * entries, when the bound method is called.
 */
#include "presentation/menus/EnablePrefabs.h"

namespace fr {

FR_REGISTER_COMPONENT(EnablePrefabs);

void EnablePrefabs::Fields(FieldVisitor& v) { Field(v, "prefabInstances", prefabInstances); }

void EnablePrefabs::Methods(MethodBinder& m) { m.Method("EnableAllPrefabs", &EnablePrefabs::EnableAllPrefabs); }

void EnablePrefabs::EnableAllPrefabs() {
  for (const Ref<GameObject>& o : prefabInstances) {
    if (o && !o->activeSelf()) o->SetActive(true);
  }
}

}  // namespace fr
