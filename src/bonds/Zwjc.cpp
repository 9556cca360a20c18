/*
 * Keeps the devour counter in a per-engine slot. The scene search, and the creation that follows a
 * failed one, run only while that slot is empty.
 */
#include "bonds/Zwjc.h"

#include "platform/core/Services.h"
#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(Zwjc);

namespace {
struct ZwjcSlot {
  Ref<Zwjc> instance;
};
}  // namespace

Zwjc* Zwjc::Instance() {
  Ref<Zwjc>& slot = CurrentServices().Get<ZwjcSlot>().instance;
  if (!slot) {
    Zwjc* found = FindObjectOfType<Zwjc>();
    if (!found) found = GameObject::Create("Zwjc Singleton")->AddComponent<Zwjc>();
    slot.Reset(found);
  }
  return slot.get();
}

void Zwjc::Fields(FieldVisitor& v) { Field(v, "addPower", addPower); }

}  // namespace fr
