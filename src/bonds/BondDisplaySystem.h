#pragma once
// Which bonds the plants on the field carry. A bond's level is the number of different plant kinds on
// field positions whose bond list holds it. This keeps the count; the bond list on the screen and the
// effects applied at each level change arrive with the bond panel.
#include <map>
#include <string>

#include "platform/core/Singleton.h"

namespace fr {

class Plantsx;

class BondDisplaySystem final : public Singleton<BondDisplaySystem> {
  FR_COMPONENT(BondDisplaySystem)
 public:
  // Per bond, how many plants of each kind on field positions carry it; no empty inner maps.
  std::map<std::string, std::map<std::string, int>> bondSources;

  void OnPlantPlaced(Plantsx* plant, bool isNormalPosition) { UpdateBondDisplay(plant, isNormalPosition); }
  void OnPlantRemoved(Plantsx* plant) { UpdateBondDisplay(plant, false); }
  void UpdateBondDisplay(Plantsx* plant, bool isPlacing);
  // 0 for a bond no field plant carries.
  int BondLevel(const std::string& bond) const;

 private:
  void AddOrUpdateBond(const std::string& bond, const std::string& plantCode);
  void RemoveBondContribution(const std::string& bond, const std::string& plantCode);
};

}  // namespace fr
