/*
 * Switches a plant between frozen, with animator speed 0 and on request sorting order -1, and
 * running, with speed 1 and order 0. IninForCreate looks up both components first, while
 * InitForPlace uses the references already held; a missing component is skipped.
 */
#include "plants/Plant.h"

#include "platform/render/Animator.h"

namespace fr {

FR_REGISTER_COMPONENT(Plant);

void Plant::Methods(MethodBinder& m) {
  m.Method("Find", &Plant::Find);
  m.Method("IninForCreate", &Plant::IninForCreate);
  m.Method("InitForPlace", &Plant::InitForPlace);
}

void Plant::Find() {
  animator.Reset(GetComponent<Animator>());
  spriteRenderer.Reset(GetComponent<SpriteRenderer>());
}

void Plant::IninForCreate(bool inGird) {
  Find();
  if (animator) animator->speed = 0.0f;
  if (inGird && spriteRenderer) spriteRenderer->SetSortingOrder(-1);
}

void Plant::InitForPlace() {
  if (animator) animator->speed = 1.0f;
  if (spriteRenderer) spriteRenderer->SetSortingOrder(0);
}

}  // namespace fr
