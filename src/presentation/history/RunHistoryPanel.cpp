/*
 * Shows the stored runs as pages of text and as a bar chart, and publishes replay requests.
 * OnEnable reads the history into runs_, and the chart, the rows and Replay all index that copy,
 * so a row and its replay mean the same run even if the file has grown since. Only ShowPage
 * changes page_. Whether a record exists is looked up on disk each time, when a page is shown and
 * again on replay.
 */
#include "presentation/history/RunHistoryPanel.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "presentation/history/RunHistory.h"
#include "shared/BattleEvents.h"
#include "shared/events/ReplayRequested.h"

namespace fr {

FR_REGISTER_COMPONENT(RunHistoryPanel);

void RunHistoryPanel::Row::Fields(FieldVisitor& v) {
  Field(v, "root", root);
  Field(v, "text", text);
  Field(v, "replay", replay);
}

void RunHistoryPanel::Label::Fields(FieldVisitor& v) {
  Field(v, "key", key);
  Field(v, "text", text);
}

void RunHistoryPanel::Fields(FieldVisitor& v) {
  Field(v, "rows", rows);
  Field(v, "bars", bars);
  Field(v, "barHeight", barHeight);
  Field(v, "lawnKinds", lawnKinds);
  Field(v, "pageText", pageText);
  Field(v, "emptyText", emptyText);
  Field(v, "rowFormat", rowFormat);
  Field(v, "pageFormat", pageFormat);
  Field(v, "labels", labels);
}

void RunHistoryPanel::Methods(MethodBinder& m) {
  m.Method("NextPage", &RunHistoryPanel::NextPage);
  m.Method("PreviousPage", &RunHistoryPanel::PreviousPage);
  m.Method("Replay", &RunHistoryPanel::Replay);
}

void RunHistoryPanel::OnEnable() {
  runs_ = RunHistory(RunHistory::CurrentFolder()).ReadNewestFirst();
  if (emptyText) emptyText->gameObject()->SetActive(runs_.empty());
  ShowChart();
  ShowPage(0);
}

// Rounds up: 21 runs on 10 rows make 3 pages. No runs still make one page, so that ShowPage(0)
// runs and hides the rows; without rows there are no pages.
int RunHistoryPanel::pageCount() const {
  if (rows.empty()) return 0;
  return std::max(1, static_cast<int>((runs_.size() + rows.size() - 1) / rows.size()));
}

// Stepping past either end does nothing, because ShowPage turns the page number away before page_
// changes.
void RunHistoryPanel::NextPage() { ShowPage(page_ + 1); }
void RunHistoryPanel::PreviousPage() { ShowPage(page_ - 1); }

void RunHistoryPanel::ShowPage(int page) {
  if (page < 0 || page >= pageCount()) return;
  page_ = page;
  const RunHistory history(RunHistory::CurrentFolder());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // With 10 rows a page, row 3 of page index 2 is run 23; Replay repeats this sum, so the two
    // have to change together.
    const std::size_t index = static_cast<std::size_t>(page) * rows.size() + i;
    const Row& row = rows[i];
    const bool shown = index < runs_.size();
    if (row.root) row.root->SetActive(shown);
    if (!shown) continue;
    if (row.text) row.text->text = RowText(runs_[index]);
    if (row.replay) {
      const std::filesystem::path record = history.RecordOf(runs_[index]);
      std::error_code error;
      row.replay->SetActive(!record.empty() && std::filesystem::is_regular_file(record, error));
    }
  }
  if (pageText) pageText->text = Format(pageFormat, page_ + 1, pageCount());
}

void RunHistoryPanel::ShowChart() {
  // The newest runs that fit, oldest of them on the left, so the chart reads as time goes.
  const std::size_t charted = std::min(bars.size(), runs_.size());
  // Starting at 1 keeps the division below defined when no run cleared a wave.
  int highest = 1;
  for (std::size_t i = 0; i < charted; ++i) highest = std::max(highest, runs_[i].value("wavesCleared", 0));
  for (std::size_t slot = 0; slot < bars.size(); ++slot) {
    RectTransform* bar = bars[slot].get();
    if (!bar) continue;
    bar->gameObject()->SetActive(slot < charted);
    if (slot >= charted) continue;
    // Turns the newest-first order round: with 3 runs charted, slot 0 takes runs_[2] and slot 2
    // takes runs_[0]. At a barHeight of 300 and a highest of 12, a run of 6 waves stands 150 tall.
    const int waves = std::max(0, runs_[charted - 1 - slot].value("wavesCleared", 0));
    // A run that cleared nothing still shows a sliver, so that it is seen to be there.
    const float height = std::max(4.0f, barHeight * static_cast<float>(waves) / static_cast<float>(highest));
    bar->SetSizeDelta({bar->sizeDelta().x, height});
  }
}

std::string RunHistoryPanel::RowText(const nlohmann::json& run) const {
  // Rounded before it is split into minutes and seconds, so 125.6 becomes 126 and reads 2:06.
  const int seconds = static_cast<int>(std::lround(run.value("gameSeconds", 0.0)));
  // Alike plants of a star are counted, so that a full lawn fits its line.
  std::vector<std::pair<std::string, int>> kinds;
  // A run without a lawn array gets an empty lawn text, and entries that are not objects are
  // passed over.
  if (const auto plants = run.find("lawn"); plants != run.end() && plants->is_array()) {
    for (const nlohmann::json& plant : *plants) {
      if (!plant.is_object()) continue;
      // The star is part of the kind, so the same plant at stars 1 and 2 is counted as two kinds.
      const std::string kind = plant.value("plant", "") + "★" + std::to_string(plant.value("star", 1));
      // Searching a plain list keeps the kinds in the order the lawn first names them, which
      // decides the ones that get shown.
      const auto seen = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == kind; });
      if (seen != kinds.end()) {
        ++seen->second;
      } else {
        kinds.emplace_back(kind, 1);
      }
    }
  }
  std::string lawn;
  int more = 0;  // plants of the kinds past lawnKinds, which the line has no room for
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const auto& [kind, count] = kinds[i];
    if (static_cast<int>(i) >= lawnKinds) {
      // Adds plants, not kinds: if the kinds past the limit hold 3 plants and 1 plant, the line
      // ends in "+4".
      more += count;
      continue;
    }
    if (!lawn.empty()) lawn += " ";
    lawn += count > 1 ? Format("{0}×{1}", kind, count) : kind;
  }
  if (more > 0) lawn += Format(" +{0}", more);
  std::string date = run.value("date", "");
  // Makes a UTC stamp readable: each 'T' becomes a space and one closing 'Z' is dropped.
  std::replace(date.begin(), date.end(), 'T', ' ');
  if (!date.empty() && date.back() == 'Z') date.pop_back();
  // The arguments fill {0} to {7} in this order, and a rowFormat set in the scene relies on it.
  return Format(rowFormat, date, Word(run.value("mode", "")), Word(run.value("outcome", "")), run.value("wave", ""),
                Format("{0}:{1:D2}", seconds / 60, seconds % 60), run.value("kills", 0), run.value("seed", 0ull), lawn);
}

// The first label with the key wins. Without one the key itself comes back by reference, so the
// result must not outlive the argument; RowText passes temporaries and uses the result within the
// same expression.
const std::string& RunHistoryPanel::Word(const std::string& key) const {
  for (const Label& label : labels) {
    if (label.key == key) return label.text;
  }
  return key;
}

void RunHistoryPanel::Replay(int row) {
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  const std::size_t index = static_cast<std::size_t>(page_) * rows.size() + static_cast<std::size_t>(row);
  if (index >= runs_.size()) return;
  const std::filesystem::path record = RunHistory(RunHistory::CurrentFolder()).RecordOf(runs_[index]);
  std::error_code error;
  // Tested again here, since the pruning may have deleted the record after the page was drawn.
  if (record.empty() || !std::filesystem::is_regular_file(record, error)) return;
  // The path is made absolute so that it does not depend on the working folder when the event is
  // handled; a line without "recordFrom" replays from frame 0.
  BattleEvents::Current().Publish(
      ReplayRequested{std::filesystem::absolute(record, error).string(), runs_[index].value("recordFrom", 0ull)});
}

}  // namespace fr
