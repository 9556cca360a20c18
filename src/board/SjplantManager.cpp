/*
 * Registers the bench component and exposes its position list to field visitors.
 */
#include "board/SjplantManager.h"

namespace fr {

FR_REGISTER_COMPONENT(SjplantManager);

void SjplantManager::Fields(FieldVisitor& v) { Field(v, "plantPositions", plantPositions); }

}  // namespace fr
