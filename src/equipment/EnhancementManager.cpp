#include "equipment/EnhancementManager.h"

namespace fr {

FR_REGISTER_COMPONENT(EnhancementManager);

void EnhancementManager::OnUIActive(bool isActive) {
  if (isActive) OnOpened.Raise();  // false does nothing
}

}  // namespace fr
