#include "plants/LineProjectile.h"

namespace fr {

FR_REGISTER_COMPONENT(LineProjectile);

void LineProjectile::Fields(FieldVisitor& v) {
  Field(v, "lineLength", lineLength);
  Field(v, "damage", damage);
  Field(v, "isTracking", isTracking);
  Field(v, "angle", angle);
}

}  // namespace fr
