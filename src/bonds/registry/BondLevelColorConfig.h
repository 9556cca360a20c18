#pragma once
// The levels at which one bond's entry turns from gray to white, yellow and red.
#include <string>

#include "platform/core/Fields.h"

namespace fr {

struct BondLevelColorConfig {
  std::string bondCode;
  int grayLevel = 1;
  int yellowLevel = 3;
  int redLevel = 4;

  BondLevelColorConfig() = default;
  BondLevelColorConfig(std::string code, int gray, int yellow, int red);

  void Fields(FieldVisitor& v);
};

}  // namespace fr
