// Formatter, rounding, random ranges and events: the small shared types.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "platform/core/Event.h"
#include "platform/core/Format.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

// Holds the finished text, since each row calls Format with argument types of its own and no
// common type could store those.
struct FormatCase {
  std::string got;
  const char* want;
};

// F fixes the decimals, with 2.5 at F0 giving "2" because halves go to even. D pads the digits
// with zeros and leaves the sign out of the width, so -7 at D3 is "-007". A positive width aligns
// right and a negative one left. Doubled braces stand for one brace, and a placeholder without an
// argument stays in the text as written.
TEST(FormatTest, PlaceholdersAndValueForms) {
  const FormatCase cases[] = {
      {Format("阶段: {0}", "1-1"), "阶段: 1-1"},
      {Format("{1} then {0}", 1, 2), "2 then 1"},
      {Format("{0:F2}", 3.14159f), "3.14"},
      {Format("{0:F0}", 2.5), "2"},
      {Format("{0:F1}", 7), "7.0"},
      {Format("{0:D3}", 7), "007"},
      {Format("{0:D3}", -7), "-007"},
      {Format("{0:P0}", 0.25f), "25%"},
      {Format("{0:N0}", 1234567), "1,234,567"},
      {Format("{0,5}|{1,-3}|", 42, "a"), "   42|a  |"},
      {Format("{0} {1}", true, false), "True False"},
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0}", 1.0f / 3.0f), "0.3333333"},
      {Format("{0}", 100.0f), "100"},
      {Format("{0}", 1.5e-5f), "1.5E-05"},
      {Format("{0}", 12345678.0f), "1.234568E+07"},
      {Format("{0}", 0.1), "0.1"},
      {Format("{0}", -2.5f), "-2.5"},
      {Format("{0}", std::numeric_limits<float>::infinity()), "Infinity"},
      {Format("{{{0}}}", 5), "{5}"},
      {Format("{0} {3}", 1), "1 {3}"},
      {Format("no placeholders"), "no placeholders"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(MathfTest, RoundsHalfToEvenAndSaturates) {
  // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. The last two rows show that other
  // values go to the nearest integer.
  const std::pair<double, int> rounding[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}};
  for (auto [v, want] : rounding) EXPECT_EQ(Mathf::RoundToInt(v), want) << v;
  EXPECT_FLOAT_EQ(Mathf::Round(3.5f), 4.0f);
  // A plain cast of a value outside the range of int is undefined in C++, so such values are
  // clamped to the nearest limit and a NaN becomes 0.
  EXPECT_EQ(Mathf::RoundToInt(1e12), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::TruncToInt(-1e12), std::numeric_limits<int>::min());
  EXPECT_EQ(Mathf::TruncToInt(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(Mathf::TruncToInt(-2.9), -2);
  EXPECT_EQ(Mathf::FloorToInt(-2.1), -3);
  EXPECT_EQ(Mathf::SaturatingMul(100000, 100000), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::SaturatingAdd(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
  // The true result is 2147483648, one above the largest int, so it is clamped. Abs of the
  // smallest int meets the same limit.
  EXPECT_EQ(Mathf::SaturatingSub(0, std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
}

TEST(RandomTest, IntegerRangesExcludeTheTopAndFloatRangesReachBothEnds) {
  // A fixed seed makes the draws below the same on every run.
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    seen.insert(v);
  }
  // All of 0 to 4 must turn up, so the low end is included and no value is skipped.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(Random::Range(3, 3), 3);
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(Random::Range(4, 1), 4);
  EXPECT_EQ(Random::Range(-2, -1), -2);
  EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
  // All bits set must give exactly 1, which is what lets a float range reach its top.
  EXPECT_EQ(Random::UnitFromBits(std::numeric_limits<std::uint32_t>::max()), 1.0f);
  for (int i = 0; i < 2000; ++i) {
    const float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
}

TEST(RandomTest, OneSeedGivesOneSequence) {
  Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1000));
  Random::InitState(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<std::size_t>(i)]);
  // Still 42 after ten draws, so this is the seed as given and not the moving state.
  EXPECT_EQ(Random::seed(), 42u);
}

TEST(EventTest, ChangesWhileRaisedTakeEffectSafely) {
  Event<int> e;
  std::vector<std::string> got;
  // Declared before the first handler, which captures it by reference and reads it only when
  // raised, after the real id has been stored.
  SubscriptionId second = 0;
  e.Subscribe([&](int v) {
    got.push_back("first " + std::to_string(v));
    e.Unsubscribe(second);                                                    // not called in this raise
    e.Subscribe([&](int w) { got.push_back("late " + std::to_string(w)); });  // from the next raise on
  });
  second = e.Subscribe([&](int v) { got.push_back("second " + std::to_string(v)); });
  e.Raise(1);
  EXPECT_EQ(got, (std::vector<std::string>{"first 1"}));
  got.clear();
  e.Raise(2);
  // The second raise unsubscribes an id that is already gone, which must do no harm. It also adds
  // another late handler, which does not run yet, so "late 2" appears once.
  EXPECT_EQ(got, (std::vector<std::string>{"first 2", "late 2"}));
}

class OwnedEventTest : public EngineFixture {};

TEST_F(OwnedEventTest, AHandlerEndsWithItsOwner) {
  Event<> e;
  int calls = 0;
  GameObject* owner = Make("listener");
  e.Subscribe(owner, [&] { ++calls; });
  e.Raise();
  Destroy(owner);
  // Destroy takes effect at the end of a frame, so without this step the owner would still be
  // there for the second raise.
  Step();
  e.Raise();
  EXPECT_EQ(calls, 1);
  // The handler has been removed from the event, not merely passed over.
  EXPECT_EQ(e.size(), 0u);
}

}  // namespace
}  // namespace fr::test
