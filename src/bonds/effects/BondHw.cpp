#include "bonds/effects/BondHw.h"

namespace fr {

FR_REGISTER_COMPONENT(BondHw);

}  // namespace fr
