/*
 * Schedules the destruction of its whole object once, on start, lifeTime ahead.
 */
#include "presentation/figures/Cuih.h"

#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(Cuih);

void Cuih::Fields(FieldVisitor& v) { Field(v, "lifeTime", lifeTime); }

void Cuih::Start() { Destroy(gameObject(), lifeTime); }

}  // namespace fr
