/*
 * Looks up bond records by code and returns copies, so callers cannot alter the registry.
 */
#include "bonds/Jbuimanager.h"

namespace fr {

FR_REGISTER_COMPONENT(Jbuimanager);

BondInfo Jbuimanager::GetBondInfo(const std::string& bondCode) const {
  const auto it = bondInfos.find(bondCode);
  return it == bondInfos.end() ? BondInfo{} : it->second;
}

}  // namespace fr
