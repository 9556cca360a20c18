/*
 * Counts plants per bond and plant code as they come and go. Two plants of one code and one of
 * another give a bond level 2, since the level is the size of the inner map.
 */
#include "bonds/BondDisplaySystem.h"

#include "plants/Plantsx.h"

namespace fr {

FR_REGISTER_COMPONENT(BondDisplaySystem);

void BondDisplaySystem::UpdateBondDisplay(Plantsx* plant, bool isPlacing) {
  if (!plant) return;
  for (const std::string& bond : plant->bonds) {
    if (isPlacing) {
      AddOrUpdateBond(bond, plant->plantCode);
    } else {
      RemoveBondContribution(bond, plant->plantCode);
    }
  }
}

int BondDisplaySystem::BondLevel(const std::string& bond) const {
  const auto it = bondSources.find(bond);
  return it == bondSources.end() ? 0 : static_cast<int>(it->second.size());
}

void BondDisplaySystem::AddOrUpdateBond(const std::string& bond, const std::string& plantCode) {
  // Missing entries are created at 0 first, so the first plant gives 1.
  ++bondSources[bond][plantCode];
}

void BondDisplaySystem::RemoveBondContribution(const std::string& bond, const std::string& plantCode) {
  const auto sources = bondSources.find(bond);
  if (sources == bondSources.end()) return;
  const auto count = sources->second.find(plantCode);
  if (count == sources->second.end()) return;
  // Erasing spent codes, then empty bonds, keeps BondLevel's size count right. Unknown bonds or
  // codes are ignored.
  if (--count->second <= 0) sources->second.erase(count);
  if (sources->second.empty()) bondSources.erase(sources);
}

}  // namespace fr
