#pragma once
// The bond registry (and, later, the bond info panel). What plants need of it now: the singleton and
// GetBondInfo; the seventeen records and the panel arrive with the bonds themselves.
#include <map>
#include <string>

#include "platform/core/Singleton.h"

namespace fr {

struct BondInfo {
  std::string name;
  std::string description;
  std::string effectType;  // the bond-effect behaviour's type name; empty for bonds without one
  std::string requiredPlant;
  bool showAddPower = false;
};

class Jbuimanager final : public Singleton<Jbuimanager> {
  FR_COMPONENT(Jbuimanager)
 public:
  std::map<std::string, BondInfo> bondInfos;

  // A copy of the record; an empty one (no effect type) for an unknown code.
  BondInfo GetBondInfo(const std::string& bondCode) const;
};

}  // namespace fr
