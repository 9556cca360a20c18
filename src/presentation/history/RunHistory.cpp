/*
 * Appends runs to a text file and reads them back. Append first reads the earlier lines to find a
 * free id, then saves the record, writes the line that names it, and last prunes old records from
 * the same list with the new line put in front. Reading and pruning share the newest-first order,
 * and pruning takes its paths from RecordOf, which accepts only a name built from a checked id.
 */
#include "presentation/history/RunHistory.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace fr {

namespace {

// Ids become file names: a line edited by hand must not make the pruning delete outside records/.
bool SafeId(const std::string& id) {
  return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
  });
}

std::string RecordName(const std::string& id) { return "records/" + id + ".json"; }

// Whether the file's last byte is a line end (an empty or missing file counts as ended).
bool EndsWithNewline(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  // The file is opened at its end, so tellg gives its size; an empty file has no last byte to step
  // back to.
  if (!in || in.tellg() <= 0) return true;
  in.seekg(-1, std::ios::end);
  return in.get() == '\n';
}

}  // namespace

std::filesystem::path RunHistory::CurrentFolder() { return Engine::Current().settings().file().parent_path(); }

std::string RunHistory::UtcStamp(std::time_t when, const char* format) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  // The result has to fit in 31 characters and the closing zero; "%Y%m%d-%H%M%S" takes 15.
  char text[32];
  std::strftime(text, sizeof text, format, &utc);
  return text;
}

std::filesystem::path RunHistory::RecordOf(const nlohmann::json& line) const {
  const std::string id = line.value("id", "");
  // The name is rebuilt from the id and compared: id "a1" may own "records/a1.json" and nothing
  // else, so a line cannot claim another run's file.
  if (!SafeId(id) || line.value("record", "") != RecordName(id)) return {};
  return folder_ / RecordName(id);
}

bool RunHistory::Append(nlohmann::ordered_json line, const std::string& idBase, const RunRecord* record, std::uint64_t from) const {
  std::vector<nlohmann::json> lines = ReadNewestFirst();
  std::set<std::string> taken;
  for (const nlohmann::json& earlier : lines) taken.insert(earlier.value("id", ""));
  std::string id = idBase;
  // If "run" and "run-2" are taken, the new id is "run-3".
  for (int n = 2; taken.count(id) != 0; ++n) id = idBase + "-" + std::to_string(n);
  line["id"] = id;

  std::error_code error;
  std::filesystem::create_directories(folder_ / "records", error);
  // The record is saved before the line is written, and the line names it only if the save
  // succeeded.
  if (record && record->Save(folder_ / RecordName(id))) {
    line["record"] = RecordName(id);
    line["recordFrom"] = from;
  } else if (record) {
    Log::Error("the record of run {0} could not be written to {1}", id, (folder_ / RecordName(id)).string());
  }
  const std::string text = (EndsWithNewline(file()) ? "" : "\n") + line.dump() + "\n";
  std::ofstream out(file(), std::ios::binary | std::ios::app);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  if (!out) {
    Log::Error("the run history could not be written to {0}", file().string());
    // Returns before the pruning, so a run that was not added pushes no older record out.
    return false;
  }
  // The new run takes index 0; with 20 earlier runs the oldest moves to index 20 and loses its
  // record.
  lines.insert(lines.begin(), nlohmann::json(line));
  PruneRecords(lines);
  return true;
}

std::vector<nlohmann::json> RunHistory::ReadNewestFirst() const {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file(), std::ios::binary);
  std::string text;
  // Blank and broken lines are counted too, so the warning gives the line's true place in the
  // file.
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty()) continue;
    nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
    if (line.is_discarded() || !line.is_object()) {
      Log::Warning("{0} line {1} is not a whole run and is skipped", file().string(), number);
      continue;
    }
    lines.push_back(std::move(line));
  }
  std::reverse(lines.begin(), lines.end());
  return lines;
}

void RunHistory::PruneRecords(const std::vector<nlohmann::json>& newestFirst) const {
  // Counts runs, with or without a record. Every older line is visited again on each append, so a
  // removal that failed is retried, and a file already gone is no error.
  for (std::size_t i = kKeptRecords; i < newestFirst.size(); ++i) {
    const std::filesystem::path record = RecordOf(newestFirst[i]);
    std::error_code error;
    if (!record.empty()) std::filesystem::remove(record, error);
  }
}

}  // namespace fr
