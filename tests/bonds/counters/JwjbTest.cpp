/*
 * Checks the king-mushroom counters in a small world where the bond level is set directly, and
 * then the mushrooms they summon. A level hands out tokens, a plant wears one, each attack of the
 * wearer feeds the counters the level has opened, and the next tick turns a full counter into a
 * mushroom. The second fixture leaves the counters out and lets a summoned mushroom strike zombies
 * made by hand, either after its delay or by a direct call.
 */
#include <gtest/gtest.h>

#include "bonds/CounterBondsFixture.h"
#include "bonds/counters/SummonedMushroom.h"
#include "waves/Zombie.h"
#include "waves/ZombieHealth.h"

namespace fr::test {
namespace {

class JwjbTest : public CounterBondsFixture {
 protected:
  // A king-mushroom plant wearing the first token, at level 3.
  Item* WornToken(GameObject* plant) {
    SetLevel("菌王", 3);
    Step(2);  // made, then moved into the item area
    Item* token = king->kingMushroomTokens[0]->GetComponent<Item>();
    Equip(plant, token);
    return token;
  }
  // With tickEach a step follows each attack, so a counter is looked at as soon as it fills;
  // without it the attacks pile up within one tick.
  void Attacks(GameObject* plant, int n, bool tickEach) {
    for (int i = 0; i < n; ++i) {
      plant->GetComponent<EquipmentManager>()->NotifyAllItemsOfAttack();
      if (tickEach) Step();
    }
  }
  // The defaulted comparison lets one EXPECT_EQ check the three counters together.
  struct Counts {
    int charm, freeze, destruction;
    bool operator==(const Counts&) const = default;
  };
  Counts Read() const { return {king->charmShroomCount, king->freezeShroomCount, king->destructionShroomCount}; }
};

TEST_F(JwjbTest, TokensFollowTheLevel) {
  SetLevel("菌王", 2);
  Step();
  EXPECT_EQ(Copies("Token"), 0);
  SetLevel("菌王", 3);
  Step();
  ASSERT_EQ(Copies("Token"), 1);
  EXPECT_EQ(king->kingMushroomTokens[0]->transform()->parent(), area->transform()) << "a new item is in the item area at once";
  // Two steps are given for a drop in level, so that the destroyed token is really gone before the
  // copies are counted.
  SetLevel("菌王", 2);
  Step(2);
  EXPECT_EQ(Copies("Token"), 0);
  EXPECT_FALSE(king->kingMushroomTokens[0]);
  SetLevel("菌王", 8);
  Step();
  EXPECT_EQ(Copies("Token"), 2);
  EXPECT_TRUE(king->kingMushroomTokens[0] && king->kingMushroomTokens[1]);
  // Level 8 holds two tokens and level 7 one; the token given up is the second, so slot 0 stays
  // filled.
  SetLevel("菌王", 7);
  Step(2);
  EXPECT_EQ(Copies("Token"), 1);
  EXPECT_TRUE(king->kingMushroomTokens[0]);
}

TEST_F(JwjbTest, AWornTokenIsTakenOffNotDestroyedAndComesBackWithTheLevel) {
  GameObject* plant = Wearer("1003", field[0], {"菌王", "格斗"});
  // Taken before the token is worn, so the 0.1 it adds can be checked both when it arrives and
  // when it leaves.
  const float speed = Attributes(plant)->baseSpeed;
  Item* token = WornToken(plant);
  ASSERT_TRUE(Attributes(plant)->IsItemEquipped(token));
  EXPECT_NEAR(Attributes(plant)->baseSpeed, speed + 0.1f, 1e-5f);

  // A worn token survives the drop: it is taken off the plant and lies loose, still held in slot
  // 0. Only a token that is already loose when the level drops is destroyed, as the end of this
  // test shows.
  SetLevel("菌王", 2);
  Step(2);
  ASSERT_TRUE(king->kingMushroomTokens[0]) << "kept";
  EXPECT_EQ(king->kingMushroomTokens[0].get(), token->gameObject());
  EXPECT_TRUE(Loose(token));
  EXPECT_FALSE(Attributes(plant)->IsItemEquipped(token));
  EXPECT_FALSE(plant->GetComponent<EquipmentManager>()->IsEquipped(token));
  EXPECT_TRUE(Holder(plant)->children().empty());
  EXPECT_NEAR(Attributes(plant)->baseSpeed, speed, 1e-5f) << "its bonus went with it";

  SetLevel("菌王", 3);
  Step(2);
  EXPECT_EQ(Copies("Token"), 1) << "the kept token is the level's token again";
  EXPECT_EQ(king->kingMushroomTokens[0].get(), token->gameObject());

  SetLevel("菌王", 2);
  Step(2);
  EXPECT_EQ(Copies("Token"), 0) << "a loose token goes with the level";
}

TEST_F(JwjbTest, ATokenHandedOutDuringADragLeavesTheDragGoing) {
  // The drag has to be under way before the level rises, since the new token arrives in the same
  // item area and must not take over or end the drag.
  Item* carried = MakeItem({.attackPower = 5}, "Carried");
  items->StartDragging(carried->gameObject());
  items->DraggingUpdate();
  SetLevel("菌王", 3);
  Step(2);  // made, and its first tick
  ASSERT_TRUE(king->kingMushroomTokens[0]);
  EXPECT_EQ(items->draggingObject.get(), carried->gameObject());
  items->StopDragging();
  EXPECT_TRUE(Loose(carried)) << "the drop still lands";
}

TEST_F(JwjbTest, NoPlantEverWearsADestroyedToken) {
  GameObject* plant = Wearer("1003", field[0], {"菌王"});
  WornToken(plant);
  // Starting from a worn token at level 3, the levels cross both token limits, 3 and 8, downwards
  // and upwards. After each one, both the attributes' list and the equipment manager's map are
  // searched for dead references.
  for (int level : {2, 3, 8, 1, 8, 0}) {
    SetLevel("菌王", level);
    Step(2);
    for (const Ref<Item>& item : Attributes(plant)->GetEquippedItems()) EXPECT_TRUE(item) << "level " << level;
    for (const auto& [item, slot] : plant->GetComponent<EquipmentManager>()->equippedItems) EXPECT_TRUE(item) << "level " << level;
  }
}

TEST_F(JwjbTest, AttacksFeedTheCountersByLevel) {
  struct Case {
    int level;
    Counts after;
  };
  for (const Case c :
       {Case{2, {0, 0, 0}}, Case{3, {1, 0, 0}}, Case{4, {1, 1, 0}}, Case{5, {1, 1, 0}}, Case{6, {1, 1, 1}}, Case{8, {1, 1, 1}}}) {
    // The level is written straight into the counters and no step follows, so only the increment
    // itself is measured: charm counts from level 3, freeze from 4 and destruction from 6.
    king->kingMushroomBondLevel = c.level;
    king->charmShroomCount = king->freezeShroomCount = king->destructionShroomCount = 0;
    king->IncrementMushroomCounts();
    EXPECT_EQ(Read(), c.after) << "level " << c.level;
  }
}

TEST_F(JwjbTest, FortyAttacksAtLevelThreeSummonOneCharmMushroom) {
  GameObject* plant = Wearer("1003", field[0], {"菌王"});
  WornToken(plant);
  // Stops one short of the 40 that charm needs, so the next single attack shows the exact limit.
  Attacks(plant, 39, true);
  EXPECT_EQ(Copies("Charm"), 0);
  Attacks(plant, 1, true);
  EXPECT_EQ(Copies("Charm"), 1);
  EXPECT_EQ(Read(), (Counts{0, 0, 0}));
  EXPECT_EQ(Copies("Freeze") + Copies("Destruction"), 0);
}

TEST_F(JwjbTest, AtLevelSixEveryKindIsSummoned) {
  GameObject* plant = Wearer("1003", field[0], {"菌王"});
  WornToken(plant);
  SetLevel("菌王", 6);
  Step();
  Attacks(plant, 1, true);
  EXPECT_EQ(Read(), (Counts{1, 1, 1}));
  // With the first attack this makes 120. Charm empties at 40 and so appears three times, freeze
  // empties at 80 and has 40 left over, and destruction empties at 120.
  Attacks(plant, 119, true);
  EXPECT_EQ(Copies("Charm"), 3);
  EXPECT_EQ(Copies("Freeze"), 1);
  EXPECT_EQ(Copies("Destruction"), 1);
  EXPECT_EQ(Read(), (Counts{0, 40, 0}));
}

TEST_F(JwjbTest, AFullCounterMakesOneMushroomATickAndLosesTheSurplus) {
  SetLevel("菌王", 3);
  Step();
  // 95 would pay for two mushrooms at 40 each, but a tick makes one and sets the counter to 0, so
  // the other 55 are lost.
  king->charmShroomCount = 95;
  Step();
  EXPECT_EQ(Copies("Charm"), 1);
  EXPECT_EQ(king->charmShroomCount, 0);
  king->freezeShroomCount = 80;
  Step();
  EXPECT_EQ(Copies("Freeze"), 0) << "freeze needs level 4";
  EXPECT_EQ(king->freezeShroomCount, 80) << "kept while the level is low";
}

TEST_F(JwjbTest, WithoutTheCountersTheTokenWarnsOnce) {
  GameObject* plant = Wearer("1003", field[0], {"菌王"});
  WornToken(plant);
  // The step lets the destruction happen before the log is cleared, so only warnings caused by the
  // attacks are counted.
  Destroy(king->gameObject());
  Step();
  log.Clear();
  Attacks(plant, 3, false);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Jwjb instance not found: king-mushroom tokens feed no energy."));
}

class SummonedMushroomTest : public CounterBondsFixture {
 protected:
  // The row serves as the height and is also stored in pos_row, while x tells who is in front: the
  // smaller x comes first. The tests step once after making zombies, before a mushroom strikes
  // them.
  Zombie* MakeZombie(int row, float x, int health = 3000) {
    GameObject* z = Make("Zombie");
    z->transform()->SetPosition({x, static_cast<float>(row), 0});
    auto* zombie = Add<Zombie>(z);
    auto* hp = Add<ZombieHealth>(z);
    hp->initialHealth = health;
    zombie->zombieHealth.Reset(hp);
    zombie->pos_row = row;
    return zombie;
  }
  SummonedMushroom* Summon(ZombieEffect effect, int damage, bool firstOfEachRow) {
    auto* shroom = Add<SummonedMushroom>(Make("Shroom"));
    shroom->zombieEffect = effect;
    shroom->damage = damage;
    shroom->firstOfEachRow = firstOfEachRow;
    return shroom;
  }
};

TEST_F(SummonedMushroomTest, CharmTakesTheFirstZombieOfEachRow) {
  Zombie* front1 = MakeZombie(1, 2.0f);
  Zombie* back1 = MakeZombie(1, 5.0f);
  Zombie* front3 = MakeZombie(3, 4.0f);
  Step();
  Summon(ZombieEffect::Charm, 0, true);
  Step();
  EXPECT_FALSE(front1->isCharming) << "it strikes after its delay";
  // The charm has struck by 0.7 seconds. In row 1 the zombie at x 2 is taken and the one at x 5 is
  // left, and row 3 gives its own first zombie.
  AdvanceSeconds(0.7);
  EXPECT_TRUE(front1->isCharming);
  EXPECT_FALSE(back1->isCharming);
  EXPECT_TRUE(front3->isCharming);
  AdvanceSeconds(0.5);
  EXPECT_EQ(GameObject::Find("Shroom"), nullptr) << "gone after it struck";
}

TEST_F(SummonedMushroomTest, FreezeAndDestructionStrikeEveryZombie) {
  Zombie* a = MakeZombie(1, 2.0f);
  Zombie* b = MakeZombie(4, 6.0f);
  Zombie* weak = MakeZombie(2, 3.0f, 1000);
  Step();
  // Calling Strike directly skips the delay, so the health can be read at once: 3000 less 40
  // leaves 2960.
  Summon(ZombieEffect::Freeze, 40, false)->Strike();
  EXPECT_TRUE(a->isFrozen);
  EXPECT_TRUE(b->isFrozen);
  EXPECT_EQ(a->zombieHealth->currentHealth, 2960);
  EXPECT_EQ(b->zombieHealth->currentHealth, 2960);
  // The second strike takes 1800 from the 2960 left, which gives 1160. The weak zombie has 960
  // left by then and dies of it.
  Summon(ZombieEffect::None, 1800, false)->Strike();
  EXPECT_EQ(a->zombieHealth->currentHealth, 1160);
  ASSERT_TRUE(weak) << "an already dead zombie is skipped, not struck again";
  EXPECT_TRUE(weak->zombieHealth->isDead);
}

}  // namespace
}  // namespace fr::test
