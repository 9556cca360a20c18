/*
 * Turns the configured list into a lookup by bond code on waking, and answers level queries from
 * that lookup.
 */
#include "bonds/registry/BondColorConfigManager.h"

namespace fr {

FR_REGISTER_COMPONENT(BondColorConfigManager);

void BondColorConfigManager::Fields(FieldVisitor& v) { Field(v, "bondConfigs", bondConfigs); }

void BondColorConfigManager::Awake() {
  if (!ClaimInstance()) return;
  for (const BondLevelColorConfig& c : bondConfigs) configDict[c.bondCode] = {c.grayLevel, c.yellowLevel, c.redLevel};
}

bool BondColorConfigManager::GetColorLevels(const std::string& bondCode, int& gray, int& yellow, int& red) const {
  const auto it = configDict.find(bondCode);
  if (it == configDict.end()) {
    // An unknown code still fills all three outputs, from a default record, so a caller may use
    // them whatever is returned.
    const BondLevelColorConfig defaults;
    gray = defaults.grayLevel;
    yellow = defaults.yellowLevel;
    red = defaults.redLevel;
    return false;
  }
  std::tie(gray, yellow, red) = it->second;
  return true;
}

}  // namespace fr
