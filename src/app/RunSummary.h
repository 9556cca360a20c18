#pragma once
// The one JSON line a headless run ends with: the run's own fields, then what happened in the battle.
#include <cstdint>
#include <string>

namespace fr {
class Engine;
}

namespace fr::app {

std::string RunSummary(Engine& engine, std::uint64_t frames, std::uint32_t seed, const std::string& exit);

}  // namespace fr::app
