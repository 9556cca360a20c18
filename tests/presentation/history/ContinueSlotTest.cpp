/*
 * Exercises a slot on disk that holds a single unfinished run as a record plus a short
 * description. Keep fills it, Peek returns the description, Take hands over the record if game
 * version and content match, and Discard empties it. A successful Take leaves the slot filled,
 * while a refused one empties it and moves the record to a file of its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "presentation/history/ContinueSlot.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class ContinueSlotTest : public EngineFixture {
 protected:
  // Created while the fixture is constructed, so configDir() has to be usable before SetUp runs.
  ContinueSlot slot{configDir()};
  // The game and content strings are what Take compares its arguments with: a test repeats both
  // for a match and changes one for a refusal.
  RunRecord record = [] {
    RunRecord r;
    r.game = "1.0.0";
    r.content = "00000000000000aa";
    r.scene = "Battle";
    r.AddStep(0.02);
    return r;
  }();

  // Needs the continue folder to exist, since directory_iterator throws on a missing one; call it
  // after a Keep.
  std::vector<std::filesystem::path> Refused() const {
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(configDir() / "continue")) {
      if (entry.path().filename().string().rfind("refused-", 0) == 0) aside.push_back(entry.path());
    }
    return aside;
  }
};

TEST_F(ContinueSlotTest, KeepsOneRunAndGivesItBackUntilDiscarded) {
  EXPECT_FALSE(slot.Peek().has_value());
  // Cut before its only step, so this record differs from the full one and the ToJson comparison
  // below can tell which Keep won.
  ASSERT_TRUE(slot.Keep(record.Until(0), {"1-1", "battle"}));
  ASSERT_TRUE(slot.Keep(record, {"2-3", "battle"}));  // a later quit replaces it
  const auto kept = slot.Peek();
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->wave, "2-3");
  ContinueSlot::Refusal refusal{};
  const auto taken = slot.Take("1.0.0", "00000000000000aa", refusal);
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(refusal, ContinueSlot::Refusal::None);
  EXPECT_EQ(taken->ToJson(), record.ToJson());
  EXPECT_TRUE(slot.Peek().has_value());  // taking does not empty it: a continued run that crashes is kept
  slot.Discard();
  EXPECT_FALSE(slot.Peek().has_value());
}

TEST_F(ContinueSlotTest, ARecordWithoutItsDescriptionIsNotOffered) {
  ASSERT_TRUE(slot.Keep(record, {"2-3", "battle"}));
  std::filesystem::remove(slot.infoFile());  // killed between the two writes
  // The record is still on disk here, so a record alone does not count as a filled slot.
  EXPECT_FALSE(slot.Peek().has_value());
}

TEST_F(ContinueSlotTest, ARunThatCannotContinueHereIsRefusedAndMovedAside) {
  struct Case {
    const char* name;
    const char* file;  // null: the record as kept
    const char* game;
    const char* content;
    ContinueSlot::Refusal refusal;
  };
  const Case cases[] = {
      {"damaged", R"({"record": "fiverows", "format": 1, "game": "1.0.0", "st)", "1.0.0", "00000000000000aa",
       ContinueSlot::Refusal::Damaged},
      {"not a record", "[1, 2, 3]", "1.0.0", "00000000000000aa", ContinueSlot::Refusal::Damaged},
      {"another version", nullptr, "1.1.0", "00000000000000aa", ContinueSlot::Refusal::OtherVersion},
      {"other content", nullptr, "1.0.0", "00000000000000bb", ContinueSlot::Refusal::OtherContent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case moved aside; otherwise the count of exactly one refused file
    // would fail from the second case on.
    std::filesystem::remove_all(configDir() / "continue");
    ASSERT_TRUE(slot.Keep(record, {"2-3", "battle"}));
    // Only the record is overwritten and the description stays valid. The temporary stream closes
    // at the end of the statement, so the text is on disk before it is read back.
    if (c.file) std::ofstream(slot.recordFile(), std::ios::trunc) << c.file;
    // Read before Take, which moves the file away, and in binary so that the later comparison is
    // byte for byte.
    const std::string before = [&] {
      std::ifstream in(slot.recordFile(), std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    ContinueSlot::Refusal refusal{};
    EXPECT_FALSE(slot.Take(c.game, c.content, refusal).has_value());
    EXPECT_EQ(refusal, c.refusal);
    EXPECT_FALSE(slot.Peek().has_value());  // not offered again
    const auto aside = Refused();
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);  // kept as it was
    ASSERT_FALSE(log.entries().empty());
    // rfind from position 0 matches a prefix only, which leaves the reason in the parentheses
    // open.
    EXPECT_EQ(log.entries().back().message.rfind("the kept run cannot be continued (", 0), 0u) << log.entries().back().message;
  }
}

}  // namespace
}  // namespace fr::test
