/*
 * Destroys the target object on call instead of hiding it; with no target set, the call does
 * nothing.
 */
#include "presentation/menus/CloseForGood.h"

#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(CloseForGood);

void CloseForGood::Fields(FieldVisitor& v) { Field(v, "targetObject", targetObject); }

void CloseForGood::Methods(MethodBinder& m) { m.Method("guanb", &CloseForGood::guanb); }

void CloseForGood::guanb() {
  if (targetObject) Destroy(targetObject.get());
}

}  // namespace fr
