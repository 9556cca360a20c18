#pragma once
// The support bond ("辅助"): every hit its plants take is smaller.
#include "bonds/effects/DamageReductionBond.h"

namespace fr {

class BondFz final : public DamageReductionBond {
  FR_COMPONENT(BondFz)
 public:
  BondFz() : DamageReductionBond("辅助") {}
};

}  // namespace fr
