#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BattleFixture.h"
#include "board/planting/PlantingSystem.h"
#include "board/sun/SunValueManager.h"
#include "equipment/DragAndDropSystem.h"
#include "plants/PlantAttack.h"
#include "plants/PlantHealth.h"
#include "plants/Plantsx.h"
#include "plants/PumpkinShield.h"
#include "platform/content/Resources.h"
#include "waves/ZombieAttack.h"
#include "waves/ZombieHealth.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

// The guard, fighter and bark bonds on the shipped plants in the real battle, against real zombies.
class ShippedBondEffectsInBattleTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    SunValueManager::Instance()->AddValue(100);
    AdvanceSeconds(1);  // the sun display counts up
  }

  GameObject* Planted(const std::string& card, const std::string& field) {
    GameObject* plant = Plant(card, field);
    Step();
    EXPECT_NE(plant, nullptr) << card;
    EXPECT_EQ(PlantingSystem::PlantOn(GameObject::Find(field)->transform()), plant) << card;
    return plant;
  }

  // A normal zombie that comes into `row` just right of the plant at `field`, walking at it.
  void ZombieBefore(const std::string& field, int row, float gap = 0.9f) {
    ZombieSpawner* spawner = ZombieSpawner::Instance();
    Transform* point = GameObject::Find("/ZombieSpawner/Row" + std::to_string(row))->transform();
    const float x = GameObject::Find(field)->transform()->position().x + gap;
    WaveData::WavePrefab zombie{Ref<GameObject>(Resources::Load<GameObject>("zombies/NormalZombie")), 1};
    spawner->SpawnZombie(point, zombie, 0, 1.0f, x - point->position().x);
  }

  // Steps until `health` has changed `times` times; each change, in order.
  std::vector<int> Changes(const PlantHealth* health, int times, double seconds = 20.0) {
    std::vector<int> changes;
    int last = health->currentHealth;
    StepUntil(
        [&] {
          if (health->currentHealth != last) changes.push_back(health->currentHealth - last);
          last = health->currentHealth;
          return static_cast<int>(changes.size()) >= times;
        },
        seconds);
    return changes;
  }
};

// "护卫" at level 2 (leaf umbrella and garlic) takes 20 off every hit: a 100 hit takes 80, a hit below the
// reduction still the least a hit takes, and a zombie's bite its damage less 20, where the same bite takes
// all of it from a nut wall.
TEST_F(ShippedBondEffectsInBattleTest, TheGuardBondTakesTwentyOffEveryHit) {
  GameObject* umbrella = Planted("cards/2004", "/Field/Field 3-6");
  Planted("cards/3005", "/Field/Field 1-1");
  GameObject* nut = Planted("cards/1002", "/Field/Field 5-6");
  ASSERT_TRUE(umbrella && nut);
  EXPECT_EQ(umbrella->GetComponent<Plantsx>()->damageReduction, 20);
  EXPECT_EQ(nut->GetComponent<Plantsx>()->damageReduction, 0);
  PlantHealth* guarded = umbrella->GetComponent<PlantHealth>();
  const int full = guarded->currentHealth;
  guarded->TakeDamage(100);
  EXPECT_EQ(full - guarded->currentHealth, 80);
  const int before = guarded->currentHealth;
  guarded->TakeDamage(10);
  EXPECT_EQ(before - guarded->currentHealth, PlantHealth::kLeastDamage);

  ZombieBefore("/Field/Field 3-6", 3);
  ZombieBefore("/Field/Field 5-6", 5);
  const int bite =
      Resources::Load<GameObject>("zombies/NormalZombie")->transform()->Find("Range")->GetComponent<ZombieAttack>()->attackDamage;
  EXPECT_EQ(Changes(guarded, 3), (std::vector<int>{20 - bite, 20 - bite, 20 - bite}));
  const PlantHealth* bare = nut->GetComponent<PlantHealth>();
  EXPECT_EQ(Changes(bare, 1), std::vector<int>{-bite});
}

// Every kind's bite outweighs the guard bonds' 20, so a guarded wall still wears down, only slower.
TEST_F(ShippedBondEffectsInBattleTest, EveryZombieBiteOutweighsTheGuardReduction) {
  for (const char* kind : {"NormalZombie", "FastZombie", "ConeZombie", "BucketZombie", "HelmetZombie", "BossMinion", "BossBrute"}) {
    SCOPED_TRACE(kind);
    const GameObject* zombie = Resources::Load<GameObject>(std::string("zombies/") + kind);
    ASSERT_NE(zombie, nullptr);
    const ZombieAttack* attack = zombie->transform()->Find("Range")->GetComponent<ZombieAttack>();
    ASSERT_NE(attack, nullptr);
    EXPECT_GT(attack->attackDamage, 20);
  }
}

// "格斗" at level 2 (small spray mushroom and gloom mushroom) adds 20 attack, and every attack heals the
// plant by 20% of its attack power: the mushroom's spores and the gloom mushroom's line attack alike.
TEST_F(ShippedBondEffectsInBattleTest, FighterPlantsHealWithEveryAttackOfTheirOwn) {
  struct Case {
    const char* card;
    const char* field;
    int row;
    int attack;  // with the bond
  };
  const Case cases[] = {{"cards/1003", "/Field/Field 3-8", 3, 40}, {"cards/5002", "/Field/Field 1-8", 1, 60}};
  std::vector<PlantHealth*> healths;
  std::vector<int> damaged;
  for (const Case& c : cases) {
    GameObject* plant = Planted(c.card, c.field);
    ASSERT_NE(plant, nullptr);
    healths.push_back(plant->GetComponent<PlantHealth>());
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].card);
    const Plantsx* attributes = healths[i]->GetComponent<Plantsx>();
    EXPECT_EQ(attributes->attackPower, cases[i].attack);
    EXPECT_FLOAT_EQ(attributes->lifeSteal, 0.2f);
    healths[i]->TakeDamage(100);
    damaged.push_back(healths[i]->currentHealth);
    ZombieBefore(cases[i].field, cases[i].row, 2.2f);
  }
  // Watched side by side: the first change of each is its first attack's heal, before any bite.
  std::vector<int> first(std::size(cases), 0);
  StepUntil(
      [&] {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
          if (first[i] == 0) first[i] = healths[i]->currentHealth - damaged[i];
        }
        return std::find(first.begin(), first.end(), 0) == first.end();
      },
      10.0);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(first[i], cases[i].attack / 5) << cases[i].card;
}

// "韧皮" at level 2 (nut wall and torch stump) puts a pumpkin on its plants, which takes the bites first.
TEST_F(ShippedBondEffectsInBattleTest, TheBarkBondsPumpkinTakesTheBitesFirst) {
  GameObject* nut = Planted("cards/1002", "/Field/Field 3-6");
  Planted("cards/4003", "/Field/Field 1-1");
  ASSERT_NE(nut, nullptr);
  const PumpkinShield* shield = nut->GetComponentInChildren<PumpkinShield>();
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(shield->currentHealth, shield->maxHealth);
  EXPECT_TRUE(shield->look && shield->look->enabled());
  const PlantHealth* health = nut->GetComponent<PlantHealth>();
  const int full = health->currentHealth;
  ZombieBefore("/Field/Field 3-6", 3);
  ASSERT_TRUE(StepUntil([&] { return shield->currentHealth < shield->maxHealth; }, 20));
  AdvanceSeconds(3);
  EXPECT_EQ(health->currentHealth, full) << "the nut itself is not bitten while its pumpkin holds";
  const int bite =
      Resources::Load<GameObject>("zombies/NormalZombie")->transform()->Find("Range")->GetComponent<ZombieAttack>()->attackDamage;
  EXPECT_EQ((shield->maxHealth - shield->currentHealth) % bite, 0) << "whole bites";
  EXPECT_GE(shield->maxHealth - shield->currentHealth, 2 * bite);
}

// The tracking emblem on each shipped lobber: its lobs still land, on the zombie in its row and, with
// nothing in the row, on the nearest zombie in another.
TEST_F(ShippedBondEffectsInBattleTest, ALobberWithTheTrackingEmblemStillHitsItsTarget) {
  for (const char* code : {"1005", "2001", "3002", "4002"}) {
    for (const bool ownRow : {true, false}) {
      SCOPED_TRACE(std::string(code) + (ownRow ? " in its row" : " in the next row"));
      const std::string field = "/Field/Field 3-1";
      SunValueManager::Instance()->AddValue(10);
      GameObject* plant = Planted(std::string("cards/") + code, field);
      ASSERT_NE(plant, nullptr);
      DragAndDropSystem::Instance()->EquipToPlant(plant, Instantiate(Resources::Load<GameObject>("items/101"), Vector3{5, 0, 0}, 0.0f));
      Step();
      ASSERT_TRUE(plant->GetComponent<PlantAttack>()->circularTracking);
      const std::vector<ZombieHealth*> earlier = FindObjectsOfType<ZombieHealth>();
      ZombieBefore(field, ownRow ? 3 : 2, 4.0f);
      Step();
      Ref<ZombieHealth> zombie;
      for (ZombieHealth* z : FindObjectsOfType<ZombieHealth>()) {
        if (std::find(earlier.begin(), earlier.end(), z) == earlier.end()) zombie.Reset(z);
      }
      ASSERT_TRUE(zombie);
      const int full = zombie->currentHealth;
      EXPECT_TRUE(StepUntil([&] { return !zombie || zombie->currentHealth < full; }, 8.0));
      for (ZombieHealth* z : FindObjectsOfType<ZombieHealth>()) Destroy(z->gameObject());
      PlantingSystem::Instance()->DestroyPlant(plant);
      Step(2);
    }
  }
}

}  // namespace
}  // namespace fr::test
