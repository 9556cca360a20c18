#pragma once
// The command line of fiverows.
#include <cstdint>
#include <optional>
#include <string>

namespace fr::app {

struct Options {
  bool headless = false;
  bool check = false;
  std::optional<std::uint32_t> seed;
  std::optional<std::uint64_t> frames;
  std::optional<double> seconds;
  int fps = 60;
  std::string scene = "0";
  std::string content;
  std::string configDir;
  std::string input;
  std::string dump;
  std::string logLevel = "warning";
  std::string logFile;
  std::string screenshot;
  std::optional<std::uint64_t> screenshotAt;
  std::string font;
  std::optional<std::string> autoplay;  // the player's skill: "" (full) or "naive"
  std::string record;
  std::string replay;
  bool continueRun = false;
  std::string stats;
  bool untilOutcome = false;
};

// Reads the command line into `o`; false when the run is over already (help, or a bad option), with the
// process's exit code in `exitCode`.
bool ParseOptions(int argc, char** argv, Options& o, int& exitCode);

}  // namespace fr::app
