/*
 * Checks a history that stores one JSON object per line in a text file and, for runs that have
 * one, a record in a folder beside it. Append adds the line and the record, ReadNewestFirst parses
 * the lines back in reverse order, and RecordOf turns a line into the path of its record, or an
 * empty path if it owns none. Some tests write to the file directly, bypassing Append, to plant
 * lines that it would not produce.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "presentation/history/RunHistory.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class RunHistoryTest : public EngineFixture {
 protected:
  RunHistory history{configDir()};
  RunRecord record = [] {
    RunRecord r;
    r.scene = "Battle";
    r.AddStep(0.02);
    return r;
  }();

  // Binary mode keeps the line ends as they are on disk, which the check of the last character
  // relies on.
  std::string FileText() const {
    std::ifstream in(history.file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Touch(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "{}";
  }
};

TEST_F(RunHistoryTest, ReadsNewestFirstAndGivesEachRunItsOwnIdAndRecord) {
  // The same id is passed three times, and the records start at frames 41, 42 and 43.
  for (int wave = 1; wave <= 3; ++wave) ASSERT_TRUE(history.Append({{"wavesCleared", wave}}, "20250101-120000-7", &record, 40u + wave));
  ASSERT_TRUE(history.Append({{"wavesCleared", 0}}, "norecord"));
  auto runs = history.ReadNewestFirst();
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_FALSE(runs.front().contains("record"));
  EXPECT_TRUE(history.RecordOf(runs.front()).empty());
  // Drops the newest run, which has no record, so that index i fits the list of ids below.
  runs.erase(runs.begin());
  // Three runs in the same second with the same seed still get ids apart, and records named after them.
  const char* ids[] = {"20250101-120000-7-3", "20250101-120000-7-2", "20250101-120000-7"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(runs[i]["wavesCleared"], 3 - static_cast<int>(i));
    EXPECT_EQ(runs[i]["id"], ids[i]);
    EXPECT_EQ(runs[i]["record"], std::string("records/") + ids[i] + ".json");
    // Index 0 is wave 3, whose start frame was 40 + 3 = 43; each older run is one less.
    EXPECT_EQ(runs[i]["recordFrom"], 43 - static_cast<int>(i));
    EXPECT_EQ(history.RecordOf(runs[i]), configDir() / "records" / (std::string(ids[i]) + ".json"));
    EXPECT_EQ(RunRecord::Load(history.RecordOf(runs[i])).ToJson(), record.ToJson());
  }
}

TEST_F(RunHistoryTest, APartialLastLineIsSkippedWithAWarningAndTheNextRunStandsOnItsOwnLine) {
  ASSERT_TRUE(history.Append({{"wavesCleared", 1}}, "a"));
  // The fragment has no newline, so the next Append must end this line first or its own run would
  // be lost with it.
  std::ofstream(history.file(), std::ios::app) << R"({"wavesCleared": 2, "lawn": [{"pla)";  // killed mid-write
  ASSERT_TRUE(history.Append({{"wavesCleared", 3}}, "b"));

  const auto runs = history.ReadNewestFirst();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0]["wavesCleared"], 3);
  EXPECT_EQ(runs[1]["wavesCleared"], 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, history.file().string() + " line 2 is not a whole run and is skipped"));
  EXPECT_EQ(FileText().back(), '\n');
}

TEST_F(RunHistoryTest, KeepsTheRecordsOfTheNewestRunsOnly) {
  for (std::size_t run = 0; run < RunHistory::kKeptRecords + 3; ++run) {
    ASSERT_TRUE(history.Append({{"n", run}}, "run" + std::to_string(run), &record));
  }
  const auto runs = history.ReadNewestFirst();
  ASSERT_EQ(runs.size(), RunHistory::kKeptRecords + 3);  // the lines all stay
  // Index 0 is the newest run, so the three at the end of the list are the ones whose records are
  // gone.
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(std::filesystem::exists(history.RecordOf(runs[i])), i < RunHistory::kKeptRecords) << runs[i].dump();
  }
}

TEST_F(RunHistoryTest, ALineThatNamesAFileOutsideItsOwnRecordOwnsNone) {
  const std::filesystem::path settings = configDir() / "settings.json";
  Touch(settings);
  // The first path lies outside the records folder. The second does fit the pattern of "records/",
  // id and ".json", but its ".." leads back out, so comparing names alone would accept it.
  std::ofstream(history.file()) << R"({"id": "x", "record": "settings.json"})"
                                << "\n"
                                << R"({"id": "../x", "record": "records/../x.json"})"
                                << "\n";
  // This many newer runs push the two planted lines past the limit, so the clean-up of old records
  // has to deal with them; settings.json must survive it.
  for (std::size_t run = 0; run < RunHistory::kKeptRecords; ++run) ASSERT_TRUE(history.Append({}, "r", &record));
  for (const auto& run : history.ReadNewestFirst()) {
    if (run["id"] == "x" || run["id"] == "../x") {
      EXPECT_TRUE(history.RecordOf(run).empty());
    }
  }
  EXPECT_TRUE(std::filesystem::exists(settings));
}

}  // namespace
}  // namespace fr::test
