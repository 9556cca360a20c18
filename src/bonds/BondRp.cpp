/*
 * Leaves the plant untouched, so Undo has nothing to take back.
 */
#include "bonds/BondRp.h"

namespace fr {

FR_REGISTER_COMPONENT(BondRp);

void BondRp::ApplyEffect(GameObject*) {}

bool BondRp::Undo(GameObject*) { return false; }

}  // namespace fr
