/*
 * Adds beiShu to the gold-light counter per call; the count goes on even without a label to show
 * it.
 */
#include "bonds/BondJg.h"

#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"

namespace fr {

FR_REGISTER_COMPONENT(BondJg);

void BondJg::Fields(FieldVisitor& v) {
  Field(v, "dangQian", dangQian);
  Field(v, "beiShu", beiShu);
}

void BondJg::Zengjia() {
  counter = Mathf::SaturatingAdd(counter, beiShu);
  if (dangQian) dangQian->text = std::to_string(counter);
}

}  // namespace fr
