#include "equipment/EnhancementManager.h"

#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(EnhancementManager);

void EnhancementManager::Awake() {
  if (instance_ && instance_ != this) {
    Destroy(gameObject());
    return;
  }
  instance_ = this;
}

void EnhancementManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void EnhancementManager::OnUIActive(bool isActive) {
  if (isActive) opened_ = true;  // false does nothing
}

}  // namespace fr
