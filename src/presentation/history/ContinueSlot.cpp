/*
 * Keeps one run as two files, with the description serving as the mark that the record is whole.
 * Keep removes the old description, saves the record and then writes the new description; Peek
 * wants both files. Take reads only the record and leaves both files in place when it succeeds, so
 * the run stays on offer until Discard or a later Keep.
 */
#include "presentation/history/ContinueSlot.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/FileReader.h"
#include "platform/core/Log.h"
#include "presentation/history/RunHistory.h"

namespace fr {

namespace fs = std::filesystem;

std::optional<ContinueSlot::Kept> ContinueSlot::Peek() const {
  std::error_code error;
  if (!fs::is_regular_file(recordFile(), error)) return std::nullopt;
  const FileText read = FileReader::Read(infoFile(), FileReader::kSettingsLimit);
  if (read.status != FileText::Status::Read) return std::nullopt;
  // With exceptions off, broken text parses to a discarded value, which the object test below
  // turns away.
  const nlohmann::json info = nlohmann::json::parse(read.text, nullptr, false);
  if (!info.is_object()) return std::nullopt;
  return Kept{info.value("wave", ""), info.value("mode", "")};
}

bool ContinueSlot::Keep(const RunRecord& record, const Kept& kept) const {
  std::error_code error;
  fs::create_directories(folder_, error);
  // The description goes last: a record without one is not offered, so a half-kept run never is.
  fs::remove(infoFile(), error);
  bool written = record.Save(recordFile());
  if (written) {
    std::ofstream info(infoFile(), std::ios::binary | std::ios::trunc);
    // Flushed before the stream is tested, so that a failure to write out the buffer counts too.
    written = static_cast<bool>((info << nlohmann::json{{"wave", kept.wave}, {"mode", kept.mode}}.dump() << "\n").flush());
  }
  if (!written) {
    Log::Error("the run could not be kept to continue in {0}", folder_.string());
    Discard();
  }
  return written;
}

void ContinueSlot::Discard() const {
  std::error_code error;
  // The description goes first: if only this removal happens, the record left behind is not
  // offered by Peek.
  fs::remove(infoFile(), error);
  fs::remove(recordFile(), error);
}

std::optional<RunRecord> ContinueSlot::Take(const std::string& game, const std::string& content, Refusal& refusal) const {
  refusal = Refusal::None;
  RunRecord record;
  try {
    record = RunRecord::Load(recordFile());
  } catch (const std::exception& e) {
    refusal = Refusal::Damaged;
    MoveAside(e.what());
    return std::nullopt;
  }
  if (const std::string why = record.Mismatch(game, content); !why.empty()) {
    // Mismatch gives only a text, so the game is compared again to pick the reason; when game and
    // content both differ, OtherVersion wins.
    refusal = record.game != game ? Refusal::OtherVersion : Refusal::OtherContent;
    MoveAside(why);
    return std::nullopt;
  }
  return record;
}

void ContinueSlot::MoveAside(const std::string& why) const {
  const std::string stamp = RunHistory::UtcStamp(std::time(nullptr), "%Y%m%d-%H%M%S");
  fs::path aside = folder_ / ("refused-" + stamp + ".json");
  std::error_code error;
  // The stamp counts whole seconds, so a second refusal within the same second gets "-2" after it,
  // a third "-3".
  for (int n = 2; fs::exists(aside, error); ++n) aside = folder_ / ("refused-" + stamp + "-" + std::to_string(n) + ".json");
  fs::rename(recordFile(), aside, error);
  fs::remove(infoFile(), error);
  Log::Warning("the kept run cannot be continued ({0}); {1}", why,
               error ? "it could not be moved aside" : "it was kept as " + aside.string());
}

}  // namespace fr
