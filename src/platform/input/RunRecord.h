#pragma once
// What one run received, kept so that it can be played again exactly: the seed and scene it started from,
// each frame's time step, each input event with its frame, how it ended, and what made it (the game's
// version and a hash of its content, since either changes what the same input does). As JSON:
//   {"record": "fiverows", "format": 1, "game": "0.21.0", "content": "<16 hex digits>",
//    "seed": 4, "scene": "Battle", "exit": "seconds", "frames": 7200,
//    "settings": {"HasLaunched": 1},              (the player's settings as the run began; may be absent)
//    "steps": [[0.016666666666666666, 7200]],     (runs of equal steps: [seconds, frames])
//    "events": [ ...input script events... ]}
// Steps are written as the shortest text that reads back to the same double, so a window's varying frames
// replay bit for bit.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/InputScript.h"

namespace fr {

class RunRecord {
 public:
  static constexpr int kFormat = 1;
  // Far more frames than any run plays (a year at 1000 frames a second), so a count can never overflow.
  static constexpr std::uint64_t kMaxFrames = 1ull << 40;
  // The longest step a record takes: the engine caps a frame's scaled time at a third of a second, and a
  // window may stall longer than that, but never for an hour.
  static constexpr double kMaxStep = 3600.0;

  struct Run {
    double step = 0;
    std::uint64_t frames = 0;
  };

  std::string game;     // the version of the game that made it
  std::string content;  // ContentHash of the content it was made with
  std::uint32_t seed = 0;
  std::string scene;
  std::string exit;      // why the run stopped: the summary's "exit"
  std::string settings;  // SettingsStore::Snapshot as the run began; empty: not kept

  void AddEvent(std::uint64_t frame, const InputEvent& event);
  // The step of the next frame; equal steps in a row share one run.
  void AddStep(double step);
  const std::vector<InputScript::Event>& events() const { return events_; }
  const std::vector<Run>& steps() const { return steps_; }
  std::uint64_t frames() const { return frames_; }
  // The step of frame `frame` (0-based), walking forward from the last one asked for; 0 past the end.
  double StepAt(std::uint64_t frame);
  // The record of this run's first `frames` frames (all of it when it has fewer): their steps and events.
  RunRecord Until(std::uint64_t frames) const;
  // The last frame, `frames` at most, that begins with no key or mouse button held: a record cut there
  // ends before the press of the click that ended the run, so playing it on holds nothing half-pressed.
  std::uint64_t SettledBefore(std::uint64_t frames) const;
  // SettledBefore the frame of the last press (a key or a button going down) before `frames`: a record
  // cut there ends before the click that asked for the run's end, however long the game took to end it.
  std::uint64_t BeforeLastPress(std::uint64_t frames) const;

  std::string ToJson() const;
  // Throws std::runtime_error saying what is wrong, prefixed with `source`.
  static RunRecord Parse(const std::string& text, const std::string& source);
  static RunRecord Load(const std::filesystem::path& file);
  // False when the file could not be written.
  bool Save(const std::filesystem::path& file) const;
  // Empty when this game and content made the record; else why it does not replay here.
  std::string Mismatch(const std::string& thisGame, const std::string& thisContent) const;

 private:
  std::vector<InputScript::Event> events_;
  std::vector<Run> steps_;
  std::uint64_t frames_ = 0;
  std::size_t cursorRun_ = 0;
  std::uint64_t cursorStart_ = 0;  // the first frame of the cursor's run
};

}  // namespace fr
