#pragma once
// The run history on disk: history.jsonl in the config folder, one JSON object a line, oldest first, and
// the records of the newest runs under records/. Lines are only ever appended, each in one write; a line
// cut short by a killed process is skipped when read (with a warning), and the next append starts on a
// line of its own so it is not glued to the broken one.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/input/RunRecord.h"

namespace fr {

class RunHistory {
 public:
  // Runs whose record files are kept; older runs' records are deleted as new lines come.
  static constexpr std::size_t kKeptRecords = 20;

  explicit RunHistory(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // The current engine's config folder.
  static std::filesystem::path CurrentFolder();
  // `when` in UTC through strftime's `format`: the dates people read and the ids and names of files.
  static std::string UtcStamp(std::time_t when, const char* format);

  std::filesystem::path file() const { return folder_ / "history.jsonl"; }
  // Where a line's record file is, or empty when the line names none it may own (only records/<id>.json).
  std::filesystem::path RecordOf(const nlohmann::json& line) const;

  // Gives the line an "id" no earlier line has (from `idBase`), writes `record` (when given) as its
  // "record" file with the run's first frame in it as "recordFrom", appends the line, and deletes the
  // records of runs beyond the newest kKeptRecords. False, with an error logged, when the line could not
  // be written; a record that could not be written only leaves the line without one.
  bool Append(nlohmann::ordered_json line, const std::string& idBase, const RunRecord* record = nullptr, std::uint64_t from = 0) const;
  // Every readable line, newest first.
  std::vector<nlohmann::json> ReadNewestFirst() const;

 private:
  void PruneRecords(const std::vector<nlohmann::json>& newestFirst) const;

  std::filesystem::path folder_;
};

}  // namespace fr
