#include "equipment/EquipmentManager.h"

namespace fr {

FR_REGISTER_COMPONENT(EquipmentManager);

}  // namespace fr
