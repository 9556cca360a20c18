/*
 * Copies the target's position each update; without a target the object stays put.
 */
#include "presentation/figures/Follower.h"

namespace fr {

FR_REGISTER_COMPONENT(Follower);

void Follower::Fields(FieldVisitor& v) { Field(v, "target", target); }

void Follower::Update() {
  if (target) transform()->SetPosition(target->position());
}

}  // namespace fr
