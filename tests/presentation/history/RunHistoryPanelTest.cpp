/*
 * Writes a run history to disk, opens the panel from the game's own content over it and checks the
 * rows, pages, chart bars, replay buttons and the empty notice. Open prepares all of this and may
 * be called several times in one test, each time with a fresh engine and history. The panel reads
 * the history when it is activated, so a test that changes the files afterwards switches the root
 * off and on again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/content/Resources.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "presentation/history/RunHistory.h"
#include "presentation/history/RunHistoryPanel.h"
#include "shared/BattleEvents.h"
#include "shared/events/ReplayRequested.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

// The shipped panel over a history of runs that cleared `waves[i]` waves, oldest first.
class RunHistoryPanelTest : public EngineFixture {
 protected:
  // Returns void because the ASSERT macros leave the function with a plain return. Each run
  // carries its wave as text such as w16, by which a test recognises its row.
  void Open(const std::vector<int>& waves) {
    Restart(FIVEROWS_CONTENT_DIR);
    const RunHistory history(configDir());
    std::filesystem::remove(history.file());  // the config folder outlives a restart
    RunRecord record;
    record.AddStep(0.02);
    for (std::size_t i = 0; i < waves.size(); ++i) {
      // Run i gets the id "run" plus i and a record that starts at frame 100 + i, so the second
      // run appended starts at 101.
      ASSERT_TRUE(history.Append(
          {{"mode", "battle"}, {"outcome", "lost"}, {"wave", "w" + std::to_string(waves[i])}, {"wavesCleared", waves[i]}, {"seed", i}},
          "run" + std::to_string(i), &record, 100 + i));
    }
    root = Instantiate(Resources::Load<GameObject>("ui/History"));
    ASSERT_NE(root, nullptr);
    root->SetActive(true);
    Step();
    panel = root->GetComponent<RunHistoryPanel>();
  }
  const RunHistoryPanel::Row& Row(std::size_t i) const { return panel->rows.at(i); }
  std::string RowText(std::size_t i) const { return Row(i).text->text; }
  // Leaves out inactive bars, so the size of the result is the number of runs drawn. The order is
  // that of the panel's bar list, oldest run first.
  std::vector<float> BarHeights() const {
    std::vector<float> heights;
    for (const auto& bar : panel->bars) {
      if (bar->gameObject()->activeSelf()) heights.push_back(bar->sizeDelta().y);
    }
    return heights;
  }

  GameObject* root = nullptr;
  RunHistoryPanel* panel = nullptr;
};

TEST_F(RunHistoryPanelTest, RowsAreNewestFirstAndPageOnToTheOlderRuns) {
  std::vector<int> waves;
  // Gives the waves 10 to 16, so the newest run reads w16.
  for (int run = 0; run < 7; ++run) waves.push_back(run + 10);
  Open(waves);
  const std::size_t perPage = panel->rows.size();
  ASSERT_LT(perPage, waves.size());  // the fixture needs a second page
  EXPECT_NE(RowText(0).find("w16"), std::string::npos) << RowText(0);
  EXPECT_NE(RowText(1).find("w15"), std::string::npos) << RowText(1);
  EXPECT_NE(RowText(0).find("失败"), std::string::npos) << RowText(0);  // the history's words, as the player reads them
  // Seven runs make two pages only if a page has 4 to 6 rows.
  EXPECT_EQ(panel->pageText->text, "1/2");

  panel->NextPage();
  EXPECT_EQ(panel->page(), 1);
  // The first row of page two is the run at index perPage, newest first: with 4 rows per page that
  // is w12.
  EXPECT_NE(RowText(0).find("w" + std::to_string(16 - perPage)), std::string::npos) << RowText(0);
  const std::size_t left = waves.size() - perPage;
  // The last page is partly filled: with 4 rows per page, 7 - 4 = 3 rows stay active and the
  // fourth is hidden.
  for (std::size_t i = 0; i < perPage; ++i) EXPECT_EQ(Row(i).root->activeSelf(), i < left) << i;
  panel->NextPage();  // no third page
  EXPECT_EQ(panel->page(), 1);
  panel->PreviousPage();
  EXPECT_EQ(panel->page(), 0);
}

TEST_F(RunHistoryPanelTest, TheChartsBarsFollowTheWavesOldestOnTheLeft) {
  struct Case {
    const char* name;
    std::vector<int> waves;
    std::vector<float> shares;  // of the full bar height
  };
  // Heights are relative to the best run in the chart. With 35 as the maximum, 5 waves give a
  // seventh of the full height; a single run is its own maximum and fills it.
  const Case cases[] = {
      {"rising and falling", {5, 35, 10, 20}, {5.0f / 35, 1.0f, 10.0f / 35, 20.0f / 35}},
      {"one run", {8}, {1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.waves);
    const std::vector<float> heights = BarHeights();
    ASSERT_EQ(heights.size(), c.waves.size());
    for (std::size_t i = 0; i < heights.size(); ++i) EXPECT_NEAR(heights[i], c.shares[i] * panel->barHeight, 0.01f) << i;
  }
  // More runs than bars: the newest fill the chart, and a run that cleared nothing still shows.
  std::vector<int> many(panel->bars.size() + 5, 4);
  // The last entry is the newest run and lands on the rightmost bar. The five oldest runs find no
  // bar.
  many.back() = 0;
  Open(many);
  const std::vector<float> heights = BarHeights();
  ASSERT_EQ(heights.size(), panel->bars.size());
  // A share of 0 out of 4 alone would give no height, so the bar must have a minimum that still
  // stays below that of a 4-wave run.
  EXPECT_GT(heights.back(), 0.0f);
  EXPECT_LT(heights.back(), heights.front());
}

TEST_F(RunHistoryPanelTest, OnlyARunWhoseRecordExistsOffersAReplayAndAsksForThatFile) {
  Open({1, 2, 3});
  const RunHistory history(configDir());
  const auto runs = history.ReadNewestFirst();
  const std::filesystem::path middle = history.RecordOf(runs[1]);
  // Only the record files go; the lines of these runs stay in the history, so all three rows are
  // still shown.
  std::filesystem::remove(history.RecordOf(runs[0]));
  std::filesystem::remove(history.RecordOf(runs[2]));
  root->SetActive(false);
  root->SetActive(true);  // opened again: it reads the disk afresh

  EXPECT_FALSE(Row(0).replay->activeSelf());
  EXPECT_TRUE(Row(1).replay->activeSelf());
  EXPECT_FALSE(Row(2).replay->activeSelf());

  std::vector<ReplayRequested> asked;
  BattleEvents::Current().Subscribe<ReplayRequested>(root, [&](const ReplayRequested& e) { asked.push_back(e); });
  panel->Replay(0);  // no record: nothing asked
  panel->Replay(1);
  panel->Replay(7);  // past the page
  ASSERT_EQ(asked.size(), 1u);
  // The event carries an absolute path, so the expected one is made absolute before comparing.
  EXPECT_EQ(std::filesystem::path(asked[0].path), std::filesystem::absolute(middle));
  EXPECT_EQ(asked[0].from, 101u);  // the frame its battle began in the session's record
}

TEST_F(RunHistoryPanelTest, AFullLawnNamesItsFirstKindsAndCountsTheRest) {
  Open({});
  nlohmann::ordered_json lawn = nlohmann::ordered_json::array();
  for (int i = 0; i < 20; ++i) lawn.push_back({{"plant", "P" + std::to_string(i % 12)}, {"star", 1}, {"items", nlohmann::json::array()}});
  ASSERT_TRUE(RunHistory(configDir()).Append({{"mode", "battle"}, {"outcome", "won"}, {"lawn", lawn}}, "full"));
  root->SetActive(false);
  root->SetActive(true);
  // The star belongs to the search below: "P1★" does not match inside "P10★", while a plain "P1"
  // would.
  const std::string text = RowText(0);
  const int shown = panel->lawnKinds;
  ASSERT_LT(shown, 12);
  // Kinds 0-7 come twice in 20 plants; the ones past the shown kinds are counted, not named.
  for (int kind = 0; kind < 12; ++kind) EXPECT_EQ(text.find("P" + std::to_string(kind) + "★") != std::string::npos, kind < shown) << kind;
  // Counts plants, not kinds. If 6 kinds were shown, kinds 6 and 7 would count twice and 8 to 11
  // once, giving " +8".
  int more = 0;
  for (int i = 0; i < 20; ++i) more += (i % 12) >= shown;
  EXPECT_NE(text.find(" +" + std::to_string(more)), std::string::npos) << text;
}

TEST_F(RunHistoryPanelTest, AnEmptyHistorySaysSo) {
  // Open removes the old history file and appends nothing, so the panel starts without one.
  Open({});
  EXPECT_TRUE(panel->emptyText->gameObject()->activeSelf());
  for (const auto& row : panel->rows) EXPECT_FALSE(row.root->activeSelf());
  EXPECT_TRUE(BarHeights().empty());
}

}  // namespace
}  // namespace fr::test
