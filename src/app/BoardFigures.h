#pragma once
// What the board holds, as the run's reports show it: plants on the lawn and bench, and the bonds' levels.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fr::app {

struct BoardFigures {
  int onField = 0;
  int onBench = 0;
  std::vector<std::string> lawn;  // the lawn's plants by name with their stars ("豌豆射手_2"), sorted
};

BoardFigures CountBoard();
// Each shown bond's code with its level.
nlohmann::ordered_json BondLevels();

}  // namespace fr::app
