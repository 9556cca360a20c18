#pragma once
// The frames of one run, until --frames or --seconds are played, the battle is decided (--until-outcome),
// an invariant breaks (--check) or the game quits. A window's frames take the time that passed and are
// presented and paced; headless frames are fixed steps. A playback takes each frame's step from its record:
// the frames to catch up as fast as they go (in a window behind a progress bar, the sound held), then
// headless as fast as it goes, in a window at the record's own pace, changed by the keys the game's speed
// controls use (1 that pace, 2 four times it, 3 a quarter, Space pause), which the playback keeps from the
// game. When the record ends the player takes over, or the run stops there.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/Options.h"

namespace fr {
class Engine;
class RunRecord;
struct InputEvent;
class InvariantChecker;
namespace sdl {
class SdlBackend;
struct FontFace;
}  // namespace sdl
}  // namespace fr

namespace fr::app {

class StatsWriter;

// A PNG of what the engine draws now, at 1920 x 1080; false when it could not be written.
bool TakeScreenshot(Engine& engine, const sdl::FontFace& font, const std::string& file);

class FrameLoop {
 public:
  struct End {
    std::string exit = "quit";  // the summary's "exit": quit, frames, seconds or outcome
    std::uint64_t frames = 0;
    std::string broken;  // the broken invariant's report; the run stopped at it
    bool shot = false;   // the --screenshot-at frame's screenshot was written
  };

  // `window` is null for a headless run; `checker` and `stats` are null when not asked for.
  FrameLoop(const Options& options, Engine& engine, sdl::SdlBackend* window, const sdl::FontFace& font, InvariantChecker* checker,
            StatsWriter* stats);
  // Each frame's step goes into `record`; null: none is kept.
  void RecordInto(RunRecord* record) { record_ = record; }
  // The frames the process played in its earlier sessions: --frames and headless --seconds bound them all,
  // so that a run whose input keeps starting playbacks still ends.
  void CountFrom(std::uint64_t framesBefore) { framesBefore_ = framesBefore; }
  struct Playback {
    RunRecord* record = nullptr;                // its events are the backend's to play
    std::vector<InputEvent>* device = nullptr;  // a window's: where the backend diverts the player's input
    std::uint64_t catchUpTo = 0;                // the frames before it are caught up
    bool handOver = true;                       // false: the run stops where the record ends
    std::function<void()> onHandOver;
    std::string label;  // over the progress bar
  };
  void Play(Playback playback) { playback_ = std::move(playback); }
  End Run();

 private:
  // Why the run stops before the session's next frame; empty to go on.
  std::string Stop(std::uint64_t sessionFrames) const;
  // One frame of `dt`, checked and reported; false when the run must stop after it.
  bool Step(double dt, End& end);
  // The window's replay speed from the player's keys since the last frame: 0 stands still.
  void ReadSpeedKeys();
  // Plays the frames to catch up; false when the run must stop.
  bool CatchUp(End& end);
  void HandOver();

  const Options& o_;
  Engine& engine_;
  sdl::SdlBackend* window_;
  const sdl::FontFace& font_;
  InvariantChecker* checker_;
  StatsWriter* stats_;
  RunRecord* record_ = nullptr;
  std::uint64_t framesBefore_ = 0;
  Playback playback_;
  double replaySpeed_ = 1.0;
};

}  // namespace fr::app
