#pragma once
// Adds each battle to the run history once, as it ends: decided (won, lost) or not (quit to the menu or
// out of the game, restarted). A battle is written when its scene is left or the game quits, while the
// board is still whole, so a won battle that goes on in endless mode is one run. The menu and other
// scenes without a battle write nothing. It only reads the game.
//
// With the session's record it also keeps what lets a run be played again: each line's record (the
// session up to the battle's end, without the frame whose click ended it), and a battle quit midway in
// the continue slot, which a battle that ends or is restarted empties.
#include <cstdint>
#include <string>

#include "platform/core/Event.h"

namespace fr {

class Engine;
class RunRecord;

class RunHistoryWriter {
 public:
  // Takes the scene loaded now as a run that has just begun. `record` (none: no records are kept) is the
  // session's, as it grows.
  RunHistoryWriter(Engine& engine, const RunRecord* record);
  ~RunHistoryWriter();
  RunHistoryWriter(const RunHistoryWriter&) = delete;
  RunHistoryWriter& operator=(const RunHistoryWriter&) = delete;
  // While a record is played back, the runs in it were written when they were played: nothing is written.
  void Hold(bool held) { held_ = held; }

 private:
  void Begin();
  // `next`: the scene that replaces this one; empty when the game quits.
  void End(const std::string& next);

  Engine& engine_;
  const RunRecord* record_;
  SubscriptionId loaded_ = 0, unloading_ = 0, quitting_ = 0;
  double startTime_ = 0.0;  // the clock and the kill count run across scenes; a run's own are the differences
  int startKills_ = 0;
  std::uint64_t startFrame_ = 0;  // the session frame the battle's first frame is
  bool written_ = false;
  bool held_ = false;
};

}  // namespace fr
