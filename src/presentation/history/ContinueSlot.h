#pragma once
// The battle the player quit midway, kept to be continued: under continue/ in the config folder, its
// record (record.json: the whole session up to the quit) and what the menu shows of it (run.json: the wave
// and mode). One run is kept at a time; a later quit replaces it, and a battle that ends (won, lost) or is
// restarted discards it. A record that cannot be continued here (damaged, made by another version of the
// game or with other content) is moved aside as refused-<date>.json, never half-loaded.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/input/RunRecord.h"

namespace fr {

class ContinueSlot {
 public:
  struct Kept {
    std::string wave;  // "2-3"
    std::string mode;  // the history's mode: battle, endless, ...
  };
  enum class Refusal { None, Damaged, OtherVersion, OtherContent };

  explicit ContinueSlot(std::filesystem::path configFolder) : folder_(std::move(configFolder) / "continue") {}

  // What is kept; none when nothing is (or its description cannot be read).
  std::optional<Kept> Peek() const;
  // Replaces what is kept; false, with an error logged, when it could not be written.
  bool Keep(const RunRecord& record, const Kept& kept) const;
  void Discard() const;
  // The kept record when this game and content made it. Otherwise none, with why in `refusal` (and the
  // details in the log), and the record moved aside so that it is not offered again.
  std::optional<RunRecord> Take(const std::string& game, const std::string& content, Refusal& refusal) const;

  std::filesystem::path recordFile() const { return folder_ / "record.json"; }
  std::filesystem::path infoFile() const { return folder_ / "run.json"; }

 private:
  void MoveAside(const std::string& why) const;

  std::filesystem::path folder_;
};

}  // namespace fr
