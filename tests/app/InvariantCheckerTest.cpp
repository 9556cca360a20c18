/*
 * Runs the invariant checker against a small board driven by simulated mouse input, both where it
 * must stay silent and where it must complain. The first two tests play normally and expect an
 * empty report; the money test ends with one deliberate violation. The parameterised test starts
 * from a healthy board, applies one break function from a table, and looks in the report for the
 * invariant, the object and the frame. Each test makes its checker after its starting plants, sun
 * or money are set, and the checks share one frame counter.
 */
#include <limits>

#include "app/InvariantChecker.h"
#include "board/BoardFixture.h"
#include "bonds/money/MoneyManager.h"
#include "equipment/Item.h"
#include "plants/PlantHealth.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "waves/BattleOutcome.h"

namespace fr::test {

namespace {

class InvariantCheckerTest : public BoardFixture {
 protected:
  // Steps before checking, so a change made by the test has had a frame to take effect. The
  // pre-increment numbers the first check 1 and the next 2.
  std::string CheckAfterStep(InvariantChecker& checker) {
    Step();
    return checker.Check(++frame);
  }
  std::uint64_t frame = 0;

 public:
  // The break functions are static so that their addresses fit the plain function pointer in the
  // table, and public because the table stands outside the class. They count on the parameterised
  // test's setup: 1001 on the first bench position, 1002 on the second. Here a second plant joins
  // 1002.
  static void TwoOnOnePosition(InvariantCheckerTest& t) { t.MakePlant("1003", t.benchPositions[1]); }
  static void OffTheBoard(InvariantCheckerTest& t) { t.Make("Plant 1004")->AddComponent<Plantsx>(); }
  // Calls Destroy directly instead of the board's DestroyPlant, which is what leaves the removal
  // unrecorded.
  static void DestroyedUnrecorded(InvariantCheckerTest& t) { Destroy(PlantingSystem::PlantOn(t.benchPositions[0])); }
  // MakePlant gives no health component, so one is added here to carry the flag.
  static void DeadButStanding(InvariantCheckerTest& t) { t.Add<PlantHealth>(PlantingSystem::PlantOn(t.benchPositions[0]))->isDead = true; }
  static void Overspent(InvariantCheckerTest& t) { t.sun->totalValue = -4; }
  static void SunFromNowhere(InvariantCheckerTest& t) { t.sun->totalValue += 5; }
  static void ItemAdrift(InvariantCheckerTest& t) {
    // Left beside a plant, neither worn nor in the item area.
    t.Add<Item>(t.Make("Loose item", PlantingSystem::PlantOn(t.benchPositions[0])));
  }
  static void BondUncounted(InvariantCheckerTest& t) {
    // The plant must be on the lawn first, since the invariant concerns plants there; the bond
    // pushed afterwards is then the sole mismatch.
    t.Drag(t.benchPositions[0], t.field[0]);
    PlantingSystem::PlantOn(t.field[0])->GetComponent<Plantsx>()->bonds.push_back("绿叶");  // behind the count's back
  }
  static void CountStopped(InvariantCheckerTest& t) {
    // A full second of counting, with no Step between the two SetScore calls, keeps the 5 pending
    // when the second call arrives.
    t.sun->updateDuration = 1.0f;
    t.sun->SetScore(t.sun->totalValue + 5);
    t.sun->SetScore(t.sun->totalValue);  // stops the count of the 5 before it adds them
  }
  static void WornItemDestroyed(InvariantCheckerTest& t) {
    GameObject* item = t.Make("Doomed item");
    PlantingSystem::PlantOn(t.benchPositions[0])->GetComponent<Plantsx>()->equippedItems.emplace_back(t.Add<Item>(item));
    Destroy(item);  // gone without being taken off
  }
  static void LostButRunning(InvariantCheckerTest& t) {
    GameObject* outcome = t.Make("Outcome");
    t.Add<BattleOutcome>(outcome)->Lose();
    Time::SetTimeScale(1.0f);  // as a speed control heedless of the lost battle would
  }
  static void NotANumber(InvariantCheckerTest& t) {
    t.benchPositions[4]->SetLocalPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
  }
};

TEST_F(InvariantCheckerTest, PlayOnTheBoardKeepsEveryInvariant) {
  sun->totalValue = 2;
  MakePlant("1001", benchPositions[0]);
  MakePlant("1002", benchPositions[1]);
  InvariantChecker checker(engine());
  EXPECT_EQ(CheckAfterStep(checker), "");
  Drag(benchPositions[0], field[0]);
  EXPECT_EQ(checker.Check(++frame), "");
  // Carried halfway: the plant follows the mouse but stays its position's child.
  MouseDown(0, Screen(benchPositions[1]));
  Step();
  MouseMove(Offset(Screen(benchPositions[1]), 10));
  Step();
  // Bench 2 is at world (-4, -2), pixel (560, 740), so this offset reaches (600, 660), world
  // (-3.6, -1.2). That lies in the gap between the rows: the bench collider ends at y -1.25 and
  // the field's begins at 0.25.
  MouseMove(Offset(Screen(benchPositions[1]), 40, -80));
  Step();
  ASSERT_TRUE(board->currentFollowingPlant);
  EXPECT_EQ(checker.Check(++frame), "");
  MouseUp(0, Offset(Screen(benchPositions[1]), 40, -80));
  EXPECT_EQ(CheckAfterStep(checker), "");
  // Removed by the board, as the shovel and death do: recorded, so the count still holds.
  board->DestroyPlant(PlantingSystem::PlantOn(field[0]));
  board->DestroyPlant(PlantingSystem::PlantOn(field[0]));  // twice in a frame is one plant
  EXPECT_EQ(CheckAfterStep(checker), "");
  // Counts running side by side with a purchase: every sun arrives, the price is taken once.
  sun->updateDuration = 0.5f;
  const int before = sun->totalValue;
  sun->AddValue(3);
  sun->AddValue(4);
  sun->Spend(2);
  // Checking after each frame covers the half-counted states too. The 60 frames must outlast the
  // half-second counts, because the total is compared right after: 3 + 4 - 2 = 5.
  for (int i = 0; i < 60; ++i) EXPECT_EQ(CheckAfterStep(checker), "");
  EXPECT_EQ(sun->totalValue, before + 5);
}

TEST_F(InvariantCheckerTest, MoneyMovesOnlyByCoinsGainedAndGiftBoxes) {
  auto* purse = Add<MoneyManager>(Make("Money"));
  purse->money = 50;  // as a scene may start it
  InvariantChecker checker(engine());
  EXPECT_EQ(CheckAfterStep(checker), "");
  // 50 + 900 = 950 exceeds the 888 of a gift box, so this is the case where a missing template
  // matters.
  purse->AddMoney(900);  // no box template: the money stays
  EXPECT_EQ(CheckAfterStep(checker), "");
  purse->money += 100;  // behind the ledger's back
  EXPECT_NE(CheckAfterStep(checker).find("money changes only by coins gained and 888 a gift box"), std::string::npos);
}

// One table row: the test's name suffix, two texts the report must contain, and the function that
// does the damage.
struct Break {
  const char* name;
  const char* invariant;
  const char* object;
  void (*breakIt)(InvariantCheckerTest& board);
};

class InvariantBreakTest : public InvariantCheckerTest, public ::testing::WithParamInterface<Break> {};

TEST_P(InvariantBreakTest, IsNamedWithItsObjectAndFrame) {
  MakePlant("1001", benchPositions[0]);
  MakePlant("1002", benchPositions[1]);
  InvariantChecker checker(engine());
  // Proves the board healthy before the damage and uses up frame 1, which is why the report below
  // must say frame 2.
  ASSERT_EQ(CheckAfterStep(checker), "");
  GetParam().breakIt(*this);
  const std::string broken = CheckAfterStep(checker);
  EXPECT_NE(broken.find(GetParam().invariant), std::string::npos) << broken;
  EXPECT_NE(broken.find(GetParam().object), std::string::npos) << broken;
  EXPECT_NE(broken.find("after frame 2"), std::string::npos) << broken;
}

// Objects are matched as substrings, so "/Plant 1001" is found even when the report's path begins
// with the parent position. The destroyed plant's row expects "the scene", as no object remains to
// name. The lambda makes each row's name the test's suffix, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Board, InvariantBreakTest,
    ::testing::Values(
        Break{"TwoPlantsOnOnePosition", "one plant per position", "/Bench 2", &InvariantCheckerTest::TwoOnOnePosition},
        Break{"APlantOffTheBoard", "a plant stands on a planting position", "/Plant 1004", &InvariantCheckerTest::OffTheBoard},
        Break{"APlantDestroyedBehindTheBoardsBack", "plants come and go only as recorded", "the scene",
              &InvariantCheckerTest::DestroyedUnrecorded},
        Break{"ADeadPlantLeftStanding", "a dead plant leaves the board", "/Plant 1001", &InvariantCheckerTest::DeadButStanding},
        Break{"OverspentSun", "sun and experience are not negative", "/GameManager", &InvariantCheckerTest::Overspent},
        Break{"ABondBehindTheCountsBack", "bonds count the plants on the lawn", "/Bonds", &InvariantCheckerTest::BondUncounted},
        Break{"AnItemAdrift", "every item lies in the item area", "/Loose item", &InvariantCheckerTest::ItemAdrift},
        Break{"SunFromNowhere", "sun changes only by counted gains and spending", "/GameManager", &InvariantCheckerTest::SunFromNowhere},
        Break{"ACountStoppedHalfway", "every sun counted in is added to the total", "/GameManager", &InvariantCheckerTest::CountStopped},
        Break{"AWornItemDestroyed", "a plant wears no destroyed item", "/Plant 1001", &InvariantCheckerTest::WornItemDestroyed},
        Break{"ALostBattleRunningOn", "an ended battle stays stopped behind its panel", "/Outcome", &InvariantCheckerTest::LostButRunning},
        Break{"APlaceThatIsNotANumber", "every place is finite", "/Bench 5", &InvariantCheckerTest::NotANumber}),
    [](const ::testing::TestParamInfo<Break>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace fr::test
