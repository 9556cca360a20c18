#pragma once
// The guard bond ("护卫"): every hit its plants take is smaller.
#include "bonds/effects/DamageReductionBond.h"

namespace fr {

class BondHw final : public DamageReductionBond {
  FR_COMPONENT(BondHw)
 public:
  BondHw() : DamageReductionBond("护卫") {}
};

}  // namespace fr
