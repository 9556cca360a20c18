#include "bonds/effects/BondFz.h"

namespace fr {

FR_REGISTER_COMPONENT(BondFz);

}  // namespace fr
