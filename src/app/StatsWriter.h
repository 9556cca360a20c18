#pragma once
// The run's per-wave record (--stats FILE): one JSON line each time the spawner reports a wave cleared,
// and one final line when the battle is decided or the run ends undecided. It listens to the spawner's
// wave-cleared event and reads the run's statistics; it changes nothing in the game.
#include <fstream>
#include <string>

#include "platform/core/Ref.h"

namespace fr {
class Engine;
class ZombieSpawner;
}  // namespace fr

namespace fr::app {

class StatsWriter {
 public:
  StatsWriter(Engine& engine, const std::string& file);
  bool good() const { return static_cast<bool>(out_); }

  // After every frame: listens to a spawner that has appeared, and ends the record once the battle is decided.
  void Poll();
  // The run is over: the final line, unless the battle's decision wrote it already.
  void Finish(const std::string& exit);

 private:
  void WriteLine(const std::string& outcome, const std::string& exit);

  Engine& engine_;
  std::ofstream out_;
  Ref<ZombieSpawner> listened_;
  long long damageAtLastClear_ = 0;
  float lastClearedWaveStart_ = -1.0f;  // when the wave last cleared had begun: no wave has begun since
  bool finished_ = false;
};

}  // namespace fr::app
