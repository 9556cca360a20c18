#pragma once
// The run history screen: a page of runs, newest first, and a bar chart of the waves the latest runs
// reached, oldest on the left. It reads history.jsonl each time it opens, so a run just written shows.
// A row's replay button shows only while the run's record file exists, and asks for the replay by event.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class RunHistoryPanel final : public Behaviour {
  FR_COMPONENT(RunHistoryPanel)
 public:
  struct Row {
    Ref<GameObject> root;  // hidden past the last run
    Ref<Text> text;
    Ref<GameObject> replay;  // shown when the run's record exists
    void Fields(FieldVisitor& v);
  };
  // What the history's own words ("battle", "won", ...) read as on screen.
  struct Label {
    std::string key;
    std::string text;
    void Fields(FieldVisitor& v);
  };

  std::vector<Row> rows;                 // one page
  std::vector<Ref<RectTransform>> bars;  // one per run charted; the highest bar is barHeight tall
  float barHeight = 300.0f;
  Ref<Text> pageText;
  Ref<Text> emptyText;  // shown while there is no run
  // {0} date, {1} mode, {2} outcome, {3} wave, {4} time as m:ss, {5} kills, {6} seed, {7} the lawn
  std::string rowFormat = "{0} {1} {2} {3} {4} {5} {6} {7}";
  std::string pageFormat = "{0}/{1}";
  int lawnKinds = 5;  // the most kinds of plant a row names (in English too); the rest are counted as "+N"

  std::vector<Label> labels;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void OnEnable() override;

  void NextPage();
  void PreviousPage();
  // The run in row `row` of the page in view.
  void Replay(int row);

  int pageCount() const;
  int page() const { return page_; }

 private:
  void ShowPage(int page);
  void ShowChart();
  std::string RowText(const nlohmann::json& run) const;
  const std::string& Word(const std::string& key) const;

  std::vector<nlohmann::json> runs_;  // newest first, as last read
  int page_ = 0;
};

}  // namespace fr
