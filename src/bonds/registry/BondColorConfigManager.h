#pragma once
// Per bond, the levels at which its entry's text changes colour; scene data.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "bonds/registry/BondLevelColorConfig.h"
#include "platform/core/Singleton.h"

namespace fr {

class BondColorConfigManager final : public Singleton<BondColorConfigManager> {
  FR_COMPONENT(BondColorConfigManager)
 public:
  std::vector<BondLevelColorConfig> bondConfigs;
  // Gray, yellow and red level by bond code; a later record of a code replaces an earlier one.
  std::map<std::string, std::tuple<int, int, int>> configDict;

  // True with the configured levels; false with 1, 3 and 4.
  bool GetColorLevels(const std::string& bondCode, int& gray, int& yellow, int& red) const;

  void Awake() override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
