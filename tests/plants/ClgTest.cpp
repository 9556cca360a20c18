/*
 * Takes the magnet plant through its cycle. A frame's search finds the nearest "Tie" piece and
 * raises "Xi", Zaixi takes the piece off the zombie and draws it in over a second, Xishou wears it
 * down, and Huifu allows the next pull. The test animator has a single idle state, so the tests
 * make these calls themselves, in that order. Two flags carry the state between calls: startJc is
 * on while the magnet searches, and hasBeenCalled holds back a further pull.
 */
#include <gtest/gtest.h>

#include "plants/Clg.h"
#include "plants/Plantsx.h"
#include "platform/render/Animator.h"
#include "waves/WavesFixture.h"
#include "waves/ZombieArmor.h"

namespace fr::test {
namespace {

class ClgTest : public WavesFixture {
 protected:
  void SetUp() override {
    files.Write("project.json", R"({"tags": ["Zombie", "Plant", "Tie"], "layers": ["UI", "Zombie", "Plant"],
                                     "sortingLayers": ["Row1", "Row2", "Plant-0"]})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    files.Write("animations/magnet.json", R"({"parameters": {"Xi": {"type": "bool"}},
        "clips": {"idle": {"length": 1}}, "states": {"Idle": {"clip": "idle"}}})");
    Restart(files.path());
    GameObject* m = Make("Magnet");
    attrs = Add<Plantsx>(m);
    attrs->attackPower = 25;
    auto* animator = Add<Animator>(m);
    animator->controller = engine().content().Load<AnimatorController>("magnet");
    GameObject* hold = Make("HoldPoint", m);
    // Distances are measured from this point, 0.7 above the magnet, and the pulled piece comes to
    // rest on it.
    hold->transform()->SetLocalPosition({0.0f, 0.7f, 0.0f});
    auto* holdSprite = Add<SpriteRenderer>(hold);
    // The held piece takes over this sprite's layer and order, so both are given values that a
    // test can recognise.
    holdSprite->SetSortingLayerName("Plant-0");
    holdSprite->SetSortingOrder(6);
    magnet = Add<Clg>(m);
    magnet->holdPoint.Reset(hold->transform());
    magnet->animator.Reset(animator);
  }
  // A zombie at `at` whose "HeadOn" holds one armour piece per entry of `pieces` (its offset, its tag).
  GameObject* ZombieWith(Vector2 at, std::vector<std::pair<Vector2, std::string>> pieces = {{{0.0f, 0.5f}, "Tie"}}, int durability = 450) {
    GameObject* z = ZombieTemplate();
    z->transform()->SetPosition(at);
    GameObject* head = Make("HeadOn", z);
    // Numbers the pieces from 0, so that a test can look up each one by its path under "HeadOn".
    int n = 0;
    for (const auto& [offset, tag] : pieces) {
      GameObject* piece = Make("铁桶" + std::to_string(n++), head);
      piece->tag = tag;
      piece->transform()->SetLocalPosition({offset.x, offset.y, 0.0f});
      Add<SpriteRenderer>(piece);
      auto* armor = Add<ZombieArmor>(piece);
      armor->maxDurability = durability;
      // With several pieces the last one ends up as the zombie's head armour.
      z->GetComponent<ZombieHealth>()->headArmor.Reset(armor);
    }
    return z;
  }
  bool Pulling() const { return magnet->animator->GetBool("Xi"); }

  TempContent files;
  Plantsx* attrs = nullptr;
  Clg* magnet = nullptr;
};

TEST_F(ClgTest, PullsTheArmourHoldsItAndWearsItDownByFourTimesTheAttack) {
  GameObject* z = ZombieWith({3, 0});
  Ref<Transform> bucket(z->transform()->Find("HeadOn/铁桶0"));
  Step();
  EXPECT_TRUE(Pulling());
  EXPECT_FALSE(magnet->startJc);
  EXPECT_TRUE(magnet->hasBeenCalled);
  EXPECT_EQ(magnet->nearestTieTransform.get(), bucket.get());
  EXPECT_EQ(magnet->nearestZombieWithTie.get(), z->transform()->Find("HeadOn")->gameObject());
  // The piece is at (3, 0.5) and the hold point at (0, 0.7): the root of 9 + 0.04 is 3.006659.
  // Measured from the magnet's origin it would be about 3.04.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Found 'Tie' object '铁桶0' at distance 3.006659."));

  magnet->Zaixi();
  EXPECT_FALSE(z->GetComponent<ZombieHealth>()->headArmor) << "the zombie fights on bare-headed";
  // The piece is detached at once and belongs to neither zombie nor magnet while it travels.
  EXPECT_EQ(bucket->parent(), nullptr);
  AdvanceSeconds(0.5);
  EXPECT_NEAR(bucket->position().x, 1.5f, 0.1f) << "half way after half the pull";
  AdvanceSeconds(0.6);
  // zombieArmor is checked after 1.1 s, once the pull of one second is over; Xishou works on this
  // reference.
  ASSERT_TRUE(magnet->zombieArmor);
  EXPECT_EQ(bucket->parent(), magnet->transform());
  EXPECT_EQ(bucket->localPosition(), (Vector3{0.0f, 0.7f, 0.0f}));
  EXPECT_EQ(bucket->GetComponent<SpriteRenderer>()->sortingLayerName(), "Plant-0");
  EXPECT_EQ(bucket->GetComponent<SpriteRenderer>()->sortingOrder(), 6);

  // Each call takes 4 x 25 = 100, so 450 falls to 50 after four calls and the fifth uses the piece
  // up.
  for (int call = 1; call <= 4; ++call) magnet->Xishou();
  EXPECT_EQ(magnet->zombieArmor->durability, 50);
  EXPECT_TRUE(Pulling());
  magnet->Xishou();
  EXPECT_FALSE(Pulling());
  EXPECT_TRUE(magnet->startJc) << "searching again";
  Step();
  EXPECT_FALSE(bucket);
  EXPECT_FALSE(Pulling()) << "no new pull before Huifu";
  magnet->Huifu();
  ZombieWith({2, 1});
  Step();
  EXPECT_TRUE(Pulling());
}

TEST_F(ClgTest, TakesThePieceNearestToTheHoldPointAndLeavesTheOther) {
  // From the hold point at (0, 0.7) the first piece, at (3, -0.5), is about 3.23 away and the
  // second, at (2, 0.7), exactly 2.
  GameObject* z = ZombieWith({3, 0}, {{{0.0f, -0.5f}, "Tie"}, {{-1.0f, 0.7f}, "Tie"}});
  Ref<Transform> far(z->transform()->Find("HeadOn/铁桶0"));
  Ref<Transform> near(z->transform()->Find("HeadOn/铁桶1"));
  Step();
  ASSERT_EQ(magnet->nearestTieTransform.get(), near.get());
  magnet->Zaixi();
  AdvanceSeconds(1.1);
  EXPECT_EQ(near->parent(), magnet->transform());
  EXPECT_EQ(far->parent(), z->transform()->Find("HeadOn"));
}

TEST_F(ClgTest, NeverPullsFromAZombieWithoutIronHoweverClose) {
  GameObject* z = ZombieWith({0.5f, 0}, {{{0.0f, 0.5f}, "Zombie"}});  // a cone: armour, but not iron
  ZombieTemplate()->transform()->SetPosition({1, 0});                 // a bare zombie
  // Many frames of searching, not just one, have to end with the magnet still looking.
  AdvanceSeconds(1.0);
  EXPECT_FALSE(Pulling());
  EXPECT_TRUE(magnet->startJc);
  EXPECT_FALSE(magnet->nearestTieTransform);
  EXPECT_TRUE(z->GetComponent<ZombieHealth>()->headArmor);
}

TEST_F(ClgTest, AZombieGoneBeforeThePullStartsSendsItBackToSearching) {
  GameObject* z = ZombieWith({3, 0});
  Step();
  ASSERT_TRUE(Pulling());
  Destroy(z);
  // The zombie has to be really gone before Zaixi runs, so that the magnet meets empty references.
  Step();
  magnet->Zaixi();
  EXPECT_FALSE(Pulling());
  EXPECT_TRUE(magnet->startJc);
  // Clearing this flag is what lets the next pull start without Huifu.
  EXPECT_FALSE(magnet->hasBeenCalled);
  ZombieWith({2, 0});
  Step();
  EXPECT_TRUE(Pulling()) << "the next zombie in range is pulled from without waiting for Huifu";
}

TEST_F(ClgTest, APieceGoneDuringThePullSendsItBackToSearching) {
  GameObject* z = ZombieWith({3, 0});
  Ref<Transform> bucket(z->transform()->Find("HeadOn/铁桶0"));
  Step();
  magnet->Zaixi();
  AdvanceSeconds(0.3);
  // The piece hangs free at this moment, so it is destroyed on its own; the zombie is still there.
  Destroy(bucket->gameObject());
  AdvanceSeconds(1.0);
  EXPECT_FALSE(Pulling());
  EXPECT_TRUE(magnet->startJc);
  EXPECT_FALSE(magnet->hasBeenCalled);
  EXPECT_FALSE(magnet->zombieArmor);
  magnet->Xishou();  // the holding animation may still run once: nothing to wear
  EXPECT_TRUE(magnet->startJc);
}

TEST_F(ClgTest, AMagnetGoneMidPullTakesThePieceAlong) {
  GameObject* z = ZombieWith({3, 0});
  Ref<Transform> bucket(z->transform()->Find("HeadOn/铁桶0"));
  Step();
  magnet->Zaixi();
  AdvanceSeconds(0.3);
  Destroy(magnet->gameObject());
  Step(2);
  // The piece has no parent during the pull, so it does not go with the magnet's children; it has
  // to be removed explicitly or it would stay in mid-air.
  EXPECT_FALSE(bucket);
}

TEST_F(ClgTest, ASearchForgetsWhatAnEarlierOneFound) {
  GameObject* z = ZombieWith({3, 0});
  magnet->hasBeenCalled = true;  // a pull finished, its release not yet played
  Step();
  ASSERT_TRUE(magnet->nearestTieTransform);
  // The search still fills in its references while the flag is on; it just does not start a pull.
  EXPECT_FALSE(Pulling());
  z->transform()->SetPosition({12, 0});  // out of range
  Step();
  EXPECT_FALSE(magnet->nearestTieTransform);
  // Both references are emptied when nothing is in range. If they were kept, the Zaixi call below
  // would strip a zombie 12 units away.
  EXPECT_FALSE(magnet->nearestZombieWithTie);
  magnet->Huifu();
  Step();
  EXPECT_FALSE(Pulling()) << "nothing in range to pull";
  magnet->Zaixi();
  EXPECT_TRUE(z->GetComponent<ZombieHealth>()->headArmor) << "the far zombie keeps its bucket";
}

}  // namespace
}  // namespace fr::test
