/*
 * Destroys the object it points at when the bound method is called, and does nothing without one.
 */
#include "presentation/menus/Guanbi.h"

#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(Guanbi);

void Guanbi::Fields(FieldVisitor& v) { Field(v, "targetObject", targetObject); }

void Guanbi::Methods(MethodBinder& m) { m.Method("guanb", &Guanbi::guanb); }

void Guanbi::guanb() {
  if (targetObject) Destroy(targetObject.get());
}

}  // namespace fr
