/*
 * Resolves the shared counter from the cheapest way to the costliest: the known instance, a scene
 * search whose find is adopted, then a new object.
 */
#include "plants/Zwjc.h"

#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(Zwjc);

Zwjc* Zwjc::Instance() {
  if (Zwjc* known = Singleton<Zwjc>::Instance()) return known;
  if (Zwjc* found = FindObjectOfType<Zwjc>()) {
    AdoptInstance(found);
    return found;
  }
  // Its Awake claims the instance.
  return GameObject::Create("Zwjc Singleton")->AddComponent<Zwjc>();
}

void Zwjc::Fields(FieldVisitor& v) { Field(v, "addPower", addPower); }

}  // namespace fr
