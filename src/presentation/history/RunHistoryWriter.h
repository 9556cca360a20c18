#pragma once
// Adds each battle to the run history once, as it ends: decided (won, lost) or not (quit to the menu or
// out of the game, restarted). A battle is written when its scene is left or the game quits, while the
// board is still whole, so a won battle that goes on in endless mode is one run. The menu and other
// scenes without a battle write nothing. It only reads the game.
#include <cstdint>
#include <string>

#include "platform/core/Event.h"

namespace fr {

class Engine;

class RunHistoryWriter {
 public:
  // Takes the scene loaded now as a run that has just begun.
  explicit RunHistoryWriter(Engine& engine);
  ~RunHistoryWriter();
  RunHistoryWriter(const RunHistoryWriter&) = delete;
  RunHistoryWriter& operator=(const RunHistoryWriter&) = delete;

 private:
  void Begin();
  // `next`: the scene that replaces this one; empty when the game quits.
  void End(const std::string& next);

  Engine& engine_;
  SubscriptionId loaded_ = 0, unloading_ = 0, quitting_ = 0;
  double startTime_ = 0.0;  // the clock and the kill count run across scenes; a run's own are the differences
  int startKills_ = 0;
  bool written_ = false;
};

}  // namespace fr
