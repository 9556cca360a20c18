/*
 * Names the level and its template list for the field visitor.
 */
#include "board/shop/LevelPrefabs.h"

namespace fr {

void LevelPrefabs::Fields(FieldVisitor& v) {
  Field(v, "level", level);
  Field(v, "prefabs", prefabs);
}

}  // namespace fr
