/*
 * Follows money from a dropped coin to loot on the lawn, then tests the marigold that drops things
 * after a wave. A coin flies to the counter and adds its value, the counter's own tick trades each
 * 888 for a gift box, and a box under the pointer opens and throws loot drawn by weight. Templates
 * are written as files before the engine restarts, so the tests go through real loading. The
 * marigold fixture builds on the money fixture and uses its spawner, whose wave event the tests
 * raise by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "bonds/money/Coin.h"
#include "bonds/money/GiftBox.h"
#include "bonds/money/Jinzhanhua.h"
#include "bonds/money/MoneyManager.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "shared/RunStatistics.h"
#include "support/EngineFixture.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

// The ceiling of the counter's money: gains beyond it are cut off instead of wrapping round.
constexpr int kMax = std::numeric_limits<int>::max();

// A camera over the usual board, a bare wave spawner whose wave-cleared event the tests raise, and small
// templates: a coin worth 100, three plain drops, loot tagged "Loot", and gift boxes with loot, with an
// empty table and with weights that cannot win.
class MoneyBondTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The templates below use these tags and the sorting layer Sun, so the project has to declare
    // them.
    files.Write("project.json", R"({"tags": ["Loot", "Drop"], "layers": ["UI"], "sortingLayers": ["Sun"]})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    files.Write("templates/Coin.json", R"({"name": "Coin", "components": [{"type": "Coin", "value": 100}]})");
    for (const char* drop : {"Silver", "Gold", "Diamond"}) {
      files.Write(std::string("templates/") + drop + ".json", std::string(R"({"name": ")") + drop + R"(", "tag": "Drop"})");
    }
    files.Write("templates/Loot.json", R"({"name": "Loot", "tag": "Loot"})");
    // LOOT is a placeholder that each box replaces with its own table. The two children are the
    // closed and the open look, and opening a box swaps which one is active.
    const std::string body = R"("components": [
        {"type": "SpriteRenderer", "sortingLayer": "Sun"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [0.8, 0.9]},
        {"type": "GiftBox", "lootList": LOOT}],
      "children": [{"name": "Present"}, {"name": "PresentOpen", "active": false}]})";
    auto box = [&](const std::string& name, const std::string& loot) {
      std::string text = R"({"name": ")" + name + R"(", )" + body;
      // Replaces the first LOOT in the text. The name comes before it, so a box name containing
      // LOOT in capitals would be changed instead.
      text.replace(text.find("LOOT"), 4, loot);
      files.Write("templates/" + name + ".json", text);
    };
    box("Box", R"([{"prefab": {"template": "Loot"}, "quantity": 3, "probability": 1}])");
    box("EmptyBox", "[]");
    box("WeightlessBox", R"([{"prefab": {"template": "Loot"}, "quantity": 2, "probability": 0},
                             {"prefab": {"template": "Loot"}, "quantity": 2, "probability": -3}])");
    // Starts the engine on the files just written: every write has to come before this line and
    // every object after it.
    Restart(files.path());

    GameObject* eye = Make("Main Camera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    Add<Camera>(eye)->orthographicSize = 5.4f;
    waves = Add<ZombieSpawner>(Make("ZombieSpawner"));
    Step();
    log.Clear();  // the bare spawner misses its labels
  }

  // A counter with one gift-box template and a label, holding `money`.
  MoneyManager* MakeCounter(int money, const char* box = "Box") {
    GameObject* object = Make("MoneyManager");
    label = Add<Text>(Make("Label", object));
    counter = Add<MoneyManager>(object);
    counter->moneyText.Reset(label);
    // A null box leaves the list empty, which sets up a counter that has no template.
    if (box) counter->prefabList.emplace_back(Resources::Load<GameObject>(box));
    // Written directly instead of through AddMoney, so this sum is not in the statistics and
    // Ledger does not see it.
    counter->money = money;
    return counter;
  }
  GameObject* Box(const char* name) {
    GameObject* box = Instantiate(Resources::Load<GameObject>(name), Vector3{1.0f, 0.5f, 0.0f}, 0.0f);
    Step();
    return box;
  }
  Coin* DropCoin(float value, Vector3 at = {-2.0f, -1.0f, 0.0f}) {
    GameObject* coin = Instantiate(Resources::Load<GameObject>("Coin"), at, 0.0f);
    // Set before the coin's first tick, so it lands with this value and not with the template's
    // 100.
    coin->GetComponent<Coin>()->value = value;
    return coin->GetComponent<Coin>();
  }
  // Leaves out objects already marked for destruction, which a search may still return until they
  // are removed.
  static std::vector<GameObject*> Live(const std::vector<GameObject*>& all) {
    std::vector<GameObject*> live;
    for (GameObject* o : all) {
      if (!o->destroyPending()) live.push_back(o);
    }
    return live;
  }
  std::vector<GameObject*> Boxes() const {
    std::vector<GameObject*> boxes;
    for (GiftBox* box : engine().scene().FindObjectsOfType<GiftBox>()) boxes.push_back(box->gameObject());
    return Live(boxes);
  }
  static std::vector<GameObject*> Tagged(const char* tag) { return Live(GameObject::FindGameObjectsWithTag(tag)); }
  // The money ledger: what was added, less 888 for every box made.
  static long long Ledger() {
    const RunStatistics& stats = RunStatistics::Current();
    // The sum is done in long long because the total gained may exceed the int range even though
    // the money held cannot.
    return stats.moneyGained - static_cast<long long>(MoneyManager::kGiftBoxPrice) * stats.giftBoxes;
  }
  // Lets const helpers reach the base accessor. The EngineFixture:: qualifier matters: a plain
  // engine() call would find this same function again and recurse without end.
  Engine& engine() const { return const_cast<MoneyBondTest*>(this)->EngineFixture::engine(); }

  TempContent files;
  ZombieSpawner* waves = nullptr;
  MoneyManager* counter = nullptr;
  Text* label = nullptr;
};

TEST_F(MoneyBondTest, ACoinFliesToTheCounterAndAddsItsValueAndAFull888BecomesABoxOnTheNextTick) {
  // One short of the price of a box, so the coin alone tips it over.
  MakeCounter(887);
  Step();
  EXPECT_EQ(label->text, "887");
  const Coin* coin = DropCoin(100.0f);
  // A Ref turns false once its object is destroyed, which the raw coin pointer cannot show.
  const Ref<GameObject> flying(coin->gameObject());
  float lastDistance = Vector3::Distance(coin->transform()->position(), Coin::kTarget);
  int frames = 0;
  // Ends when the coin lands; the limit of 200 frames keeps a coin that stays in the air from
  // hanging the test.
  while (counter->money == 887 && frames < 200) {
    Step();
    ++frames;
    if (flying && counter->money == 887) {
      const float distance = Vector3::Distance(flying->transform()->position(), Coin::kTarget);
      EXPECT_LE(distance, lastDistance) << "frame " << frames;
      lastDistance = distance;
    }
  }
  EXPECT_GE(frames, 60) << "the flight lasts a second";
  EXPECT_LE(frames, 62);
  EXPECT_EQ(counter->money, 987) << "added when it lands; the box waits for the counter's tick";
  EXPECT_EQ(label->text, "987");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(flying) << "and goes";
  Step();
  // 987 less one box at 888 leaves 99.
  EXPECT_EQ(counter->money, 99);
  EXPECT_EQ(label->text, "99");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(RunStatistics::Current().giftBoxes, 1);
  // The starting 887 was not gained, so it is taken off: 100 - 888 and 99 - 887 are both -788.
  EXPECT_EQ(Ledger(), counter->money - 887);
}

TEST_F(MoneyBondTest, BoxesStartByTheCounterAndMoveInOneSecondToARandomPlaceOnTheLawn) {
  MakeCounter(0);
  Step();
  std::vector<Vector3> ends;
  for (int round = 0; round < 3; ++round) {
    counter->AddMoney(888);
    Step();
    // The newest box is expected at the end of the list.
    GameObject* box = Boxes().back();
    const Vector3 start = box->transform()->position();
    EXPECT_EQ(start, MoneyManager::kGiftBoxStart) << "the first frame stands at the start";
    AdvanceSeconds(0.5);
    const Vector3 middle = box->transform()->position();
    // 1.1 seconds in all, just past the one-second move, so the box has come to rest.
    AdvanceSeconds(0.6);
    const Vector3 end = box->transform()->position();
    EXPECT_GE(end.x, MoneyManager::kGiftBoxMinX);
    EXPECT_LE(end.x, MoneyManager::kGiftBoxMaxX);
    EXPECT_GE(end.y, MoneyManager::kGiftBoxMinY);
    EXPECT_LE(end.y, MoneyManager::kGiftBoxMaxY);
    EXPECT_EQ(end.z, 0.0f);
    // Halfway along the straight line.
    const Vector3 along = middle - start, total = end - start;
    // The cross product is zero when the middle lies on the line from start to end. The length
    // check after it leaves some room, because half a second is met only to the nearest frame.
    EXPECT_NEAR(along.x * total.y - along.y * total.x, 0.0f, 1e-3f);
    EXPECT_NEAR(along.magnitude() / total.magnitude(), 0.5f, 0.03f);
    AdvanceSeconds(0.5);
    EXPECT_EQ(box->transform()->position(), end) << "and stays";
    ends.push_back(end);
  }
  EXPECT_NE(ends[0].x, ends[1].x);
  EXPECT_NE(ends[1].y, ends[2].y);
}

TEST_F(MoneyBondTest, LargeGainsBecomeBoxesAFewATickAndWaitWhileManyBoxesAreUnopened) {
  MakeCounter(0);
  Step();
  counter->AddMoney(1776);
  Step();
  EXPECT_EQ(Boxes().size(), 2u) << "two boxes in one tick";
  EXPECT_EQ(counter->money, 0);

  // Nine boxes and 5 over, more than a single tick may make.
  counter->AddMoney(888 * 9 + 5);
  Step();
  EXPECT_EQ(Boxes().size(), 2u + MoneyManager::kGiftBoxesPerTick);
  EXPECT_EQ(counter->money, 888 * (9 - MoneyManager::kGiftBoxesPerTick) + 5) << "the rest stays in the money";
  EXPECT_EQ(label->text, std::to_string(counter->money));
  Step(5);
  // The 2 boxes from before and these 9, which leaves 5 in the money.
  EXPECT_EQ(Boxes().size(), 11u);
  EXPECT_EQ(counter->money, 5);

  // A sum near the integer limit neither wraps nor floods the lawn: boxes stop at the waiting limit.
  counter->AddMoney(kMax);
  // The first of the two gains already reaches the ceiling from 5, so this one adds nothing.
  counter->AddMoney(kMax);
  EXPECT_EQ(counter->money, kMax);
  Step(10);
  ASSERT_EQ(Boxes().size(), static_cast<std::size_t>(MoneyManager::kGiftBoxesWaiting));
  // Eleven boxes were waiting and the limit left room for one more, so only one 888 was taken.
  EXPECT_EQ(counter->money, kMax - 888);
  // An opened box stops counting as waiting at once, although it stays on the lawn for another
  // half second.
  Boxes().front()->GetComponent<GiftBox>()->Open();  // one box opened: one more may come
  Step();
  EXPECT_EQ(counter->money, kMax - 2 * 888);
  // Only money really taken in counts as gained: kMax + 9768 in total, less 13 boxes at 888, which
  // is 11544, leaves kMax - 1776.
  EXPECT_EQ(Ledger(), counter->money) << "money moves only by gains and 888 a box";

  counter->AddMoney(-500);
  EXPECT_EQ(counter->money, kMax - 2 * 888) << "a negative amount is no gain";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "MoneyManager: a negative amount (-500) is not money; nothing is taken."));
}

TEST_F(MoneyBondTest, WithoutABoxTemplateTheMoneyIsKeptAndReportedOnce) {
  MakeCounter(0, nullptr);
  counter->prefabList.emplace_back();  // a list holding only a missing template is no template either
  Step();
  counter->AddMoney(2000);
  Step(5);
  EXPECT_EQ(counter->money, 2000);
  EXPECT_TRUE(Boxes().empty());
  int reports = 0;
  // A bool adds 0 or 1, so the sum is the number of matching entries.
  for (const LogEntry& e : log.entries()) reports += e.message == "MoneyManager has no gift-box template: the money is kept.";
  EXPECT_EQ(reports, 1);
  // The kept money is traded as soon as a template is there: 2000 makes two boxes and leaves 224.
  counter->prefabList.emplace_back(Resources::Load<GameObject>("Box"));
  Step();
  EXPECT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(counter->money, 2000 - 2 * 888);
  EXPECT_EQ(Ledger(), counter->money);
}

TEST_F(MoneyBondTest, ACoinsValueIsCutToAWholeNumberWithinTheIntegerRange) {
  MakeCounter(0, nullptr);  // no boxes: the money stays as the coins leave it
  Step();
  struct Case {
    float value;
    int money;
  };
  // The fraction is dropped, not rounded, so 99.9 gives 99. 1e20 stops at the int maximum, while
  // NaN and a negative value add nothing. The range has to be settled before the conversion, since
  // turning an out-of-range float into an int is undefined in C++.
  for (const Case c : {Case{99.9f, 99}, Case{1e20f, kMax}, Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{-50.5f, 0}}) {
    // Without the reset the kMax of the second case would still be there for the two cases that
    // expect 0.
    counter->money = 0;
    DropCoin(c.value);
    // Slightly longer than the one-second flight, so the coin has landed before the check.
    AdvanceSeconds(1.05);
    EXPECT_EQ(counter->money, c.money) << c.value;
  }
}

TEST_F(MoneyBondTest, CoinsWithoutACounterReportItOnceAndStillGo) {
  const Ref<GameObject> first(DropCoin(100.0f)->gameObject());
  const Ref<GameObject> second(DropCoin(500.0f, {1.0f, 1.0f, 0.0f})->gameObject());
  AdvanceSeconds(1.1);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  int reports = 0;
  for (const LogEntry& e : log.entries()) reports += e.message == "MoneyManager not found in the scene.";
  EXPECT_EQ(reports, 1);
  MakeCounter(0);
  DropCoin(500.0f);
  AdvanceSeconds(1.1);
  EXPECT_EQ(counter->money, 500) << "a counter that arrives later is found";
}

// ---- Gift boxes ----

TEST_F(MoneyBondTest, APointerOnABoxOpensItOnceThrowsItsLootAroundItAndTheBoxGoesHalfASecondLater) {
  const Ref<GameObject> box(Box("Box"));
  GiftBox* gift = box->GetComponent<GiftBox>();
  // The pointer starts away from the box, so the next move is a real entry onto it.
  MouseMove(ScreenOf(Vector3{-4.0f, -3.0f, 0.0f}));
  Step();
  EXPECT_FALSE(gift->hasBeenClicked);
  // Moving over the box is enough to open it; no button is pressed, whatever the name
  // hasBeenClicked suggests.
  MouseMove(ScreenOf(box->transform()->position()));
  Step();
  EXPECT_TRUE(gift->hasBeenClicked);
  EXPECT_FALSE(box->transform()->Find("Present")->gameObject()->activeSelf());
  EXPECT_TRUE(box->transform()->Find("PresentOpen")->gameObject()->activeSelf());
  const std::vector<GameObject*> loot = Tagged("Loot");
  ASSERT_EQ(loot.size(), 3u);
  for (GameObject* item : loot) {
    const Vector3 p = item->transform()->position();
    // Loot is spread sideways only: x may differ from the box's 1.0 by up to kThrowSpread, while y
    // stays at 0.5.
    EXPECT_GE(p.x, 1.0f - GiftBox::kThrowSpread);
    EXPECT_LE(p.x, 1.0f + GiftBox::kThrowSpread);
    EXPECT_EQ(p.y, 0.5f);
    EXPECT_EQ(item->transform()->rotation(), 0.0f);
  }
  EXPECT_NE(loot[0]->transform()->position().x, loot[1]->transform()->position().x) << "each copy lands on its own";
  // Out and in again: it opened once.
  MouseMove(ScreenOf(Vector3{-4.0f, -3.0f, 0.0f}));
  Step();
  MouseMove(ScreenOf(box->transform()->position()));
  Step();
  EXPECT_EQ(Tagged("Loot").size(), 3u);
  // The two steps since the opening count as well, so this stops just short of the half second and
  // the next 0.1 goes past it.
  AdvanceSeconds(0.45);
  EXPECT_TRUE(box);
  AdvanceSeconds(0.1);
  EXPECT_FALSE(box);
}

TEST_F(MoneyBondTest, ABoxWithAnEmptyTableNeverOpensAndOneWhoseRowsHaveNoWeightOpensEmptyAndGoes) {
  const Ref<GameObject> empty(Box("EmptyBox"));
  // Both ways of opening are tried, by call and by pointer, and neither may start the removal of a
  // box without rows.
  empty->GetComponent<GiftBox>()->Open();
  MouseMove(ScreenOf(empty->transform()->position()));
  Step();
  AdvanceSeconds(1.0);
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->GetComponent<GiftBox>()->hasBeenClicked);
  EXPECT_TRUE(empty->transform()->Find("Present")->gameObject()->activeSelf());

  const Ref<GameObject> weightless(Box("WeightlessBox"));
  // This table has rows, but their weights are 0 and -3. The box therefore opens, finds no winner
  // and still goes away.
  weightless->GetComponent<GiftBox>()->Open();
  EXPECT_TRUE(weightless->GetComponent<GiftBox>()->hasBeenClicked);
  EXPECT_TRUE(Tagged("Loot").empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "GiftBox WeightlessBox(Clone): no loot has a weight; the box goes empty."));
  AdvanceSeconds(0.6);
  EXPECT_FALSE(weightless);
}

TEST_F(MoneyBondTest, TheLootDrawAlwaysFindsARowWithWeight) {
  // Only the weights are filled in: ChooseLoot returns a row index, so the rows need no template.
  auto table = [](std::vector<float> weights) {
    std::vector<LootItem> rows(weights.size());
    for (std::size_t i = 0; i < weights.size(); ++i) rows[i].probability = weights[i];
    return rows;
  };
  struct Case {
    std::vector<float> weights;
    float r;
    int winner;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // r is a share of the total weight, and a row wins when the running sum reaches that share. With
  // {2, 6} the total is 8: 0.25 gives 2, which the first row just reaches, and 0.26 gives 2.08,
  // which falls to the second. Rows with zero, negative, NaN or infinite weight are passed over,
  // even at r 0 or 1, and -1 means that no row can win.
  for (const Case& c : {Case{{1, 1}, 0.0f, 0}, Case{{1, 1}, 0.5f, 0}, Case{{1, 1}, 0.51f, 1}, Case{{1, 1}, 1.0f, 1}, Case{{2, 6}, 0.25f, 0},
                        Case{{2, 6}, 0.26f, 1}, Case{{0, 1}, 0.0f, 1}, Case{{-5, 2, 0}, 1.0f, 1}, Case{{nan, 3}, 0.0f, 1},
                        Case{{0, 0}, 0.5f, -1}, Case{{}, 0.5f, -1}, Case{{inf, 1}, 1.0f, 1}}) {
    std::string weights;
    for (float w : c.weights) weights += std::to_string(w) + " ";
    EXPECT_EQ(GiftBox::ChooseLoot(table(c.weights), c.r), c.winner) << weights << "r " << c.r;
  }
  // Weights whose sums round: every draw still lands on a row that has weight.
  for (const std::vector<float>& weights :
       {std::vector<float>{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {1e-30f, 1e30f, 1e-30f}, {3e38f, 3e38f, 0.0f}}) {
    // Seven times 0.1 does not add up exactly, 1e-30 vanishes beside 1e30, and 3e38 twice exceeds
    // the float range. The ends 0 and 1 are where such errors would pick a weightless row or none.
    for (float r : {0.0f, 1e-7f, 0.3f, 0.999999f, 1.0f}) {
      const int winner = GiftBox::ChooseLoot(table(weights), r);
      ASSERT_GE(winner, 0) << r;
      EXPECT_GT(weights[static_cast<std::size_t>(winner)], 0.0f) << r;
    }
  }
}

TEST_F(MoneyBondTest, ThrownLootStaysWithinTheBoardsLimits) {
  struct Case {
    Vector3 box;
    float offset;
    Vector3 landing;
  };
  // Landing holds x between -5.7 and 7.3 and y between -3 and 3.5, and passes z through. 7 + 0.9 =
  // 7.9 is cut to 7.3, and a box at y 4 throws down to 3.5.
  for (const Case& c : {Case{{7.0f, 0.0f, 0.0f}, 0.9f, {7.3f, 0.0f, 0.0f}}, Case{{-5.5f, 1.0f, 0.0f}, -0.9f, {-5.7f, 1.0f, 0.0f}},
                        Case{{0.0f, 4.0f, 2.0f}, 0.25f, {0.25f, 3.5f, 2.0f}}, Case{{0.0f, -3.5f, 0.0f}, -1.0f, {-1.0f, -3.0f, 0.0f}}}) {
    const Vector3 landing = GiftBox::Landing(c.box, c.offset);
    EXPECT_FLOAT_EQ(landing.x, c.landing.x) << c.box.x << " + " << c.offset;
    EXPECT_FLOAT_EQ(landing.y, c.landing.y);
    EXPECT_FLOAT_EQ(landing.z, c.landing.z);
  }
}

// ---- The marigold ----

// A marigold with its own colours on two renderers, three drop points and a table of three drops.
class MarigoldTest : public MoneyBondTest {
 protected:
  void SetUp() override {
    // Has to run first: it restarts the engine, loads the templates used below and makes the
    // spawner.
    MoneyBondTest::SetUp();
    flower = Make("Marigold");
    flower->transform()->SetPosition({-4.0f, 1.0f});
    body = Add<SpriteRenderer>(flower);
    // Both colours are in place before the marigold is added, so these are what it must restore.
    body->material().color = kBodyColour;
    leaf = Add<SpriteRenderer>(Make("Leaf", flower));
    leaf->material().color = kLeafColour;
    marigold = Add<Jinzhanhua>(flower);
    // The two lists go by index: Silver has 0.7, Gold 0.2 and Diamond 0.1.
    for (const char* drop : {"Silver", "Gold", "Diamond"}) marigold->sunlightPrefabs.emplace_back(Resources::Load<GameObject>(drop));
    marigold->prefabProbabilities = {0.7f, 0.2f, 0.1f};
    for (int i = 0; i < 3; ++i) {
      GameObject* point = Make("Drop" + std::to_string(i + 1), flower);
      // The points lie at x -0.3, 0 and 0.3 and turn by 0, 10 and 20 degrees, so a drop at the
      // wrong point shows in both checks.
      point->transform()->SetLocalPosition({0.3f * static_cast<float>(i - 1), 0.4f});
      point->transform()->SetLocalRotation(10.0f * static_cast<float>(i));
      marigold->spawnPositions.emplace_back(point->transform());
    }
    Step();
  }
  std::vector<std::string> DropNames() const {
    std::vector<std::string> names;
    for (GameObject* d : Tagged("Drop")) names.push_back(d->name);
    return names;
  }

  static constexpr Color kBodyColour{0.5f, 0.6f, 0.7f, 1.0f};
  static constexpr Color kLeafColour{0.2f, 0.9f, 0.3f, 0.8f};
  GameObject* flower = nullptr;
  SpriteRenderer* body = nullptr;
  SpriteRenderer* leaf = nullptr;
  Jinzhanhua* marigold = nullptr;
};

TEST_F(MarigoldTest, EachClearedWaveGlowsAndDropsOneDrawAtEveryPointThenTheColoursComeBack) {
  // Multiplied channel by channel this is about (1.2, 1.11, 0.02), brighter than 1 in red and
  // green.
  const Color glow = Color{1.0f, 0.92156863f, 0.015686275f, 1.0f} * Color{1.2f, 1.2f, 1.2f, 1.2f};
  bool mixedWave = false;
  for (std::uint32_t seed : {3u, 11u, 29u, 47u}) {
    // Takes away the drops of the previous seed, so that the count and order below concern this
    // wave alone.
    for (GameObject* d : Tagged("Drop")) Destroy(d);
    Step();
    // The three drops are three separate draws, in drop-point order.
    Random::InitState(seed);
    std::vector<std::string> expected;
    const char* names[] = {"Silver(Clone)", "Gold(Clone)", "Diamond(Clone)"};
    // Foretells the drops by spending one random value a point. The marigold has to draw in the
    // same way, so an extra random call of its own would break this match.
    for (int i = 0; i < 3; ++i) expected.push_back(names[Jinzhanhua::ChooseIndex(marigold->prefabProbabilities, Random::value())]);
    // Sets the same seed again so the marigold meets the values just used for the forecast.
    Random::InitState(seed);
    waves->OnWaveStart.Raise();
    AdvanceSeconds(0.5);
    EXPECT_TRUE(Tagged("Drop").empty()) << "nothing while it fades in";
    EXPECT_NE(body->material().color, kBodyColour);
    EXPECT_GT(body->material().color.r, kBodyColour.r);
    AdvanceSeconds(0.55);
    ASSERT_EQ(DropNames(), expected) << "seed " << seed;
    // If every wave dropped three equal things, a single draw reused for all the points could not
    // be told from three draws.
    mixedWave = mixedWave || expected[0] != expected[1] || expected[1] != expected[2];
    const std::vector<GameObject*> drops = Tagged("Drop");
    for (std::size_t i = 0; i < drops.size(); ++i) {
      EXPECT_EQ(drops[i]->transform()->position(), marigold->spawnPositions[i]->position());
      EXPECT_FLOAT_EQ(drops[i]->transform()->rotation(), marigold->spawnPositions[i]->rotation());
    }
    // Only red, green and blue are compared. The tolerance is needed because the check comes a
    // little after the one-second peak, when the fade back may have begun.
    EXPECT_LT(Vector3::Distance({body->material().color.r, body->material().color.g, body->material().color.b}, {glow.r, glow.g, glow.b}),
              0.1f)
        << "at the height of the glow";
    // 2.1 seconds in all, beyond the second of fading in and the second of fading out.
    AdvanceSeconds(1.05);
    EXPECT_EQ(body->material().color, kBodyColour);
    EXPECT_EQ(leaf->material().color, kLeafColour);
  }
  EXPECT_TRUE(mixedWave) << "some wave dropped two different things";
}

TEST_F(MarigoldTest, TheDrawPicksTheFirstEntryWhoseRunningChanceReachesItElseTheFirst) {
  struct Case {
    std::vector<float> probabilities;
    float r;
    int index;
  };
  // The running sums of the first table are 0.7, 0.9 and 1.0, so 0.75 picks index 1. {0.25, 0.25}
  // reaches only 0.5, so 0.8 is out of reach and falls back to index 0. An empty table has no
  // first entry and gives -1.
  for (const Case& c :
       {Case{{0.7f, 0.2f, 0.1f}, 0.0f, 0}, Case{{0.7f, 0.2f, 0.1f}, 0.7f, 0}, Case{{0.7f, 0.2f, 0.1f}, 0.75f, 1},
        Case{{0.7f, 0.2f, 0.1f}, 0.95f, 2}, Case{{0.25f, 0.25f}, 0.8f, 0}, Case{{0.25f, 0.25f}, 0.4f, 1}, Case{{}, 0.5f, -1}}) {
    EXPECT_EQ(Jinzhanhua::ChooseIndex(c.probabilities, c.r), c.index) << "r " << c.r;
  }
  marigold->prefabProbabilities = {0.7f, 0.3f};
  EXPECT_EQ(marigold->SelectPrefabBasedOnProbability(), nullptr) << "lists of different lengths drop nothing";
  // With both lists empty the lengths agree again, so this is a separate case that must also give
  // null.
  marigold->sunlightPrefabs.clear();
  marigold->prefabProbabilities.clear();
  EXPECT_EQ(marigold->SelectPrefabBasedOnProbability(), nullptr);
  waves->OnWaveStart.Raise();
  AdvanceSeconds(2.2);
  EXPECT_TRUE(Tagged("Drop").empty());
  EXPECT_EQ(body->material().color, kBodyColour) << "it still glows and fades back";
}

TEST_F(MarigoldTest, ItListensToClearedWavesOnlyWhileActiveAndSaysSo) {
  EXPECT_TRUE(marigold->subscribed());
  log.Clear();
  marigold->SetEnabled(false);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "取消订阅 OnWaveStart 事件."));
  // Counts the listeners: disabling has to take the marigold off the event, not merely make it
  // ignore the call.
  EXPECT_EQ(waves->OnWaveStart.size(), 0u);
  waves->OnWaveStart.Raise();
  AdvanceSeconds(1.1);
  EXPECT_TRUE(Tagged("Drop").empty());
  log.Clear();
  marigold->SetEnabled(true);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "订阅 OnWaveStart 事件."));
  EXPECT_EQ(waves->OnWaveStart.size(), 1u);
  log.Clear();
  flower->SetActive(false);
  flower->SetActive(true);
  EXPECT_EQ(log.entries().size(), 2u) << "one line each way";
  EXPECT_EQ(waves->OnWaveStart.size(), 1u);
  // A destroyed flower has to leave the event too, or the next wave would call into an object that
  // is gone.
  Destroy(flower);
  Step();
  EXPECT_EQ(waves->OnWaveStart.size(), 0u);

  // One made before the spawner woke listens from its first tick.
  Destroy(waves->gameObject());
  Step();
  auto* early = Add<Jinzhanhua>(Make("Early"));
  EXPECT_FALSE(early->subscribed());
  waves = Add<ZombieSpawner>(Make("ZombieSpawner 2"));
  Step();
  EXPECT_TRUE(early->subscribed());
  // Exactly one listener: the first tick subscribes once, not a second time on top of an earlier
  // try.
  EXPECT_EQ(waves->OnWaveStart.size(), 1u);
}

TEST_F(MarigoldTest, DeactivatedWhileGlowingItKeepsItsOwnColours) {
  waves->OnWaveStart.Raise();
  AdvanceSeconds(0.5);
  flower->SetActive(false);
  // Checked without a step: deactivation itself has to put the colours back, since a stopped glow
  // cannot fade out.
  EXPECT_EQ(body->material().color, kBodyColour);
  flower->SetActive(true);
  waves->OnWaveStart.Raise();
  AdvanceSeconds(0.3);
  // Starts while the first glow has already changed the colours. Taking the current colour as the
  // flower's own here would leave it tinted for good.
  marigold->StartSpawnSequence();  // a second glow over the first
  AdvanceSeconds(2.5);
  EXPECT_EQ(body->material().color, kBodyColour);
  EXPECT_EQ(leaf->material().color, kLeafColour);
  // The two overlapping sequences both finish, with 3 drops each; the one cut off by the
  // deactivation dropped nothing.
  EXPECT_EQ(Tagged("Drop").size(), 6u);
}

}  // namespace
}  // namespace fr::test
