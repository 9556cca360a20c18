/*
 * Schedules the removal once at Start, so changing lifeTime afterwards has no effect.
 */
#include "plants/TimedRemoval.h"

#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(TimedRemoval);

void TimedRemoval::Fields(FieldVisitor& v) { Field(v, "lifeTime", lifeTime); }

void TimedRemoval::Start() { Destroy(gameObject(), lifeTime); }

}  // namespace fr
