/*
 * Holds one bond's colour thresholds: the constructor stores the levels as given, and Fields
 * exposes them with the code under fixed names.
 */
#include "bonds/registry/BondLevelColorConfig.h"

#include <utility>

namespace fr {

BondLevelColorConfig::BondLevelColorConfig(std::string code, int gray, int yellow, int red)
    : bondCode(std::move(code)), grayLevel(gray), yellowLevel(yellow), redLevel(red) {}

void BondLevelColorConfig::Fields(FieldVisitor& v) {
  Field(v, "bondCode", bondCode);
  Field(v, "grayLevel", grayLevel);
  Field(v, "yellowLevel", yellowLevel);
  Field(v, "redLevel", redLevel);
}

}  // namespace fr
