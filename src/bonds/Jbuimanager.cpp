#include "bonds/Jbuimanager.h"

#include "platform/core/World.h"

namespace fr {

FR_REGISTER_COMPONENT(Jbuimanager);

void Jbuimanager::Awake() {
  if (instance_ && instance_ != this) {
    Destroy(gameObject());
    return;
  }
  instance_ = this;
}

void Jbuimanager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

BondInfo Jbuimanager::GetBondInfo(const std::string& bondCode) const {
  const auto it = bondInfos.find(bondCode);
  return it == bondInfos.end() ? BondInfo{} : it->second;
}

}  // namespace fr
