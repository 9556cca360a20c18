#include "bonds/BondFz.h"

namespace fr {

FR_REGISTER_COMPONENT(BondFz);

}  // namespace fr
