/*
 * Tests a plant that swallows a zombie whole and then digests the health it took over. Each test
 * builds a flower and a zombie, steps a frame so they start, hands the zombie to the flower as its
 * detected target, and calls Attack and Chewing directly instead of waiting for an animation.
 * Attack moves the victim's health into storedHealth and raises the "Jujue" flag; each Chewing
 * call lowers the store by the attack power until the flag drops. Kill and drop counts are read
 * from the shared RunStatistics.
 */
#include <gtest/gtest.h>

#include "equipment/CountingEffect.h"
#include "equipment/EquipmentManager.h"
#include "equipment/Item.h"
#include "plants/Dzuih.h"
#include "plants/PlantAttack.h"
#include "plants/Plantsx.h"
#include "plants/Zwjc.h"
#include "platform/render/Animator.h"
#include "shared/RunStatistics.h"
#include "waves/WavesFixture.h"

namespace fr::test {
namespace {

class DzuihTest : public WavesFixture {
 protected:
  void SetUp() override {
    files.Write("project.json", R"({"tags": ["Zombie", "Plant"], "layers": ["UI", "Zombie", "Plant"],
                                     "sortingLayers": ["Row1", "Row2"]})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    // The only state is an idle clip with no transitions or events, so these parameters change
    // only when code sets them.
    files.Write("animations/mouth.json", R"({"parameters": {"Shoot": {"type": "bool"}, "Jujue": {"type": "bool"},
        "JSpeed": {"type": "float", "default": 1}, "Speed": {"type": "float", "default": 1}, "Boom": {"type": "bool"}},
        "clips": {"idle": {"length": 1}}, "states": {"Idle": {"clip": "idle"}}})");
    Restart(files.path());
  }
  // A flower with its attack controller (no attack lines: the tests hand it its target) and equipment.
  Dzuih* Flower(int attack = 40) {
    GameObject* p = Make("Mouth");
    auto* attrs = Add<Plantsx>(p);
    attrs->attackPower = attack;
    auto* animator = Add<Animator>(p);
    animator->controller = engine().content().Load<AnimatorController>("mouth");
    auto* equipment = Add<EquipmentManager>(p);
    Add<PlantAttack>(p);
    auto* mouth = Add<Dzuih>(p);
    mouth->equipmentManager.Reset(equipment);
    return mouth;
  }
  ZombieHealth* Meal(int health) {
    GameObject* z = ZombieTemplate(health);
    z->transform()->SetPosition({1, 0});
    return z->GetComponent<ZombieHealth>();
  }
  // Takes the place of target detection: Attack bites whatever this reference holds.
  static void Detect(Dzuih* mouth, ZombieHealth* target) { mouth->plantAttack->detectedTargetHealth.Reset(target); }
  static bool Chewing(const Dzuih* mouth) { return mouth->animator->GetBool("Jujue"); }

  TempContent files;
};

TEST_F(DzuihTest, SwallowsWholeAndChewsTheHealthLeftOneAttackAtATime) {
  Dzuih* mouth = Flower(40);
  ZombieHealth* z = Meal(300);
  Step();
  // Lowered after the start so that 190 differs from the initial 300, which shows that the health
  // left is stored and not the full amount.
  z->currentHealth = 190;
  GameObject* worn = Make("Worn");
  auto* item = Add<Item>(worn);
  auto* effect = Add<CountingEffect>(worn);
  item->specialEffect.Reset(effect);
  mouth->GetComponent<EquipmentManager>()->EquipItem(item, mouth->transform());
  auto* attack = mouth->plantAttack.get();
  attack->coun = true;
  attack->attackThreshold = 3;
  // The reference turns false once the zombie is destroyed, where the raw pointer would dangle.
  Ref<ZombieHealth> meal(z);
  Detect(mouth, z);
  mouth->Attack();
  EXPECT_EQ(mouth->storedHealth, 190.0f);
  EXPECT_TRUE(Chewing(mouth));
  EXPECT_EQ(RunStatistics::Current().zombiesKilled, 1);
  Step();
  EXPECT_FALSE(meal) << "gone at once";
  // At 40 a chew the store goes 190, 150, 110, 70, 30, so a fifth chew is needed and must stop at
  // 0 rather than -10.
  for (int chew = 1; chew <= 4; ++chew) mouth->Chewing();
  EXPECT_TRUE(Chewing(mouth));
  EXPECT_EQ(mouth->storedHealth, 30.0f);
  mouth->Chewing();
  EXPECT_FALSE(Chewing(mouth));
  EXPECT_EQ(mouth->storedHealth, 0.0f);
  EXPECT_FALSE(mouth->animator->GetBool("Shoot"));
  EXPECT_EQ(effect->attacks, 5) << "each chew is an attack for the items";
  // With a threshold of 3 the count runs 1, 2, 0, 1, 2.
  EXPECT_EQ(attack->attackCount, 2) << "and for the counter: 5 chews, reset at the third";
}

TEST_F(DzuihTest, TheChewingPaceFollowsTheAttackSpeed) {
  Dzuih* mouth = Flower();
  Step();
  // Each expected pace lies halfway between 1 and the attack speed: speed 3 gives (1 + 3) / 2 = 2.
  const std::pair<float, float> cases[] = {{1.0f, 1.0f}, {3.0f, 2.0f}, {2.0f, 1.5f}};
  for (const auto& [speed, pace] : cases) {
    mouth->plantsx->attackSpeed = speed;
    mouth->Chewing();
    EXPECT_FLOAT_EQ(mouth->animator->GetFloat("JSpeed"), pace) << "attack speed " << speed;
  }
}

TEST_F(DzuihTest, EverySwallowRaisesTheAttackOfThisFlowerAndOfFlowersToCome) {
  Dzuih* first = Flower(40);
  Step();
  // Each call adds one to the shared bonus and one to this flower's own attack, 40 to 43.
  for (int i = 0; i < 3; ++i) first->AddPower();
  EXPECT_EQ(Zwjc::Instance()->GetAddPower(), 3);
  EXPECT_EQ(first->plantsx->attackPower, 43);
  Dzuih* later = Flower(40);
  Step();
  EXPECT_EQ(later->plantsx->attackPower, 43);
  EXPECT_EQ(first->plantsx->attackPower, 43) << "only new flowers take the bonus when they start";
}

TEST_F(DzuihTest, ADeadZombieIsNotSwallowed) {
  Dzuih* mouth = Flower();
  ZombieHealth* bleeding = Meal(300);
  ZombieHealth* dying = Meal(300);
  Step();
  bleeding->TakeDamage(250);  // out of the wave at a third of its health, still bleeding on the lawn
  dying->isDead = true;       // playing its death
  ASSERT_EQ(RunStatistics::Current().zombiesKilled, 1);
  for (ZombieHealth* z : {bleeding, dying}) {
    // Raised by hand, so finding it false afterwards proves that Attack cleared it even without a
    // meal.
    mouth->animator->SetBool("Shoot", true);
    Detect(mouth, z);
    mouth->Attack();
    EXPECT_FALSE(Chewing(mouth));
    EXPECT_EQ(mouth->storedHealth, 0.0f);
    EXPECT_FALSE(mouth->animator->GetBool("Shoot")) << "the bite ends on nothing";
  }
  EXPECT_EQ(RunStatistics::Current().zombiesKilled, 1);
  mouth->Attack();  // nothing detected at all
  EXPECT_FALSE(Chewing(mouth));
}

TEST_F(DzuihTest, TwoBitesAtOneZombieCountOneKillAndOneDrop) {
  Dzuih* a = Flower();
  Dzuih* b = Flower();
  ZombieHealth* z = Meal(300);
  z->dropItems.push_back(DropItem{Ref<GameObject>(Make("Loot")), 1.0f, 1, 1});
  Step();
  Detect(a, z);
  Detect(b, z);
  a->Attack();
  // Both flowers hold the same target, so the second bite must notice that the zombie is already
  // taken, or the kill and the loot would count twice.
  b->Attack();  // same frame: the zombie is still there until the frame ends
  EXPECT_TRUE(Chewing(a));
  EXPECT_FALSE(Chewing(b));
  EXPECT_EQ(RunStatistics::Current().zombiesKilled, 1);
  EXPECT_EQ(RunStatistics::Current().itemsDropped, 1);
}

TEST_F(DzuihTest, AFlowerWithoutAttackStillFinishesChewing) {
  // Subtracting 0 would leave the 300 stored health unchanged and subtracting -5 would raise it,
  // so one chew has to empty the store or the flower would chew forever.
  for (int attack : {0, -5}) {
    Dzuih* mouth = Flower(attack);
    Step();
    Detect(mouth, Meal(300));
    mouth->Attack();
    ASSERT_TRUE(Chewing(mouth));
    mouth->Chewing();
    EXPECT_FALSE(Chewing(mouth)) << "attack " << attack;
    EXPECT_EQ(mouth->storedHealth, 0.0f);
  }
}

}  // namespace
}  // namespace fr::test
