/*
 * Applying does nothing, so Undo returns false.
 */
#include "bonds/BondGdz.h"

namespace fr {

FR_REGISTER_COMPONENT(BondGdz);

void BondGdz::ApplyEffect(GameObject*) {}

bool BondGdz::Undo(GameObject*) { return false; }

}  // namespace fr
