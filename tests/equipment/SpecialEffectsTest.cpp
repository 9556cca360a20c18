#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "equipment/EquipmentFixture.h"
#include "equipment/Flg.h"
#include "equipment/Tjzzr.h"
#include "equipment/TrapGenerator.h"
#include "equipment/Ydao.h"
#include "plants/Projectile.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "shared/RunStatistics.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

// The item board with the templates the effects create: a drop that can fly (damage 7), a trap whose
// collider is solid in the template, and a bare object (no projectile, no collider).
class SpecialEffectsTest : public EquipmentFixture {
 protected:
  std::string ProjectSettings() const override {
    return R"({"tags": ["BattlePosition", "Zombie"], "layers": ["UI", "Zombie"],
               "sortingLayers": ["Row1", "Plant-0", "card", "Follow"]})";
  }
  void SetUp() override {
    files.Write("templates/Drop.json", R"({"name": "Drop", "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0},
        {"type": "CircleCollider2D", "isTrigger": true, "radius": 0.1},
        {"type": "Projectile", "damage": 7, "speed": 5}]})");
    files.Write("templates/Trap.json", R"({"name": "Trap", "components": [{"type": "BoxCollider2D", "size": [1, 1]}]})");
    files.Write("templates/Bare.json", R"({"name": "Bare"})");
    EquipmentFixture::SetUp();
  }

  // An item carrying effect E, referenced by its `specialEffect`.
  template <class E>
  E* WithEffect(Item* item) {
    E* effect = Add<E>(item->gameObject());
    item->specialEffect.Reset(effect);
    return effect;
  }
  Flg* Can(Item* item, const char* drop = "Drop") {
    Flg* can = WithEffect<Flg>(item);
    can->waterDropPrefab.Reset(Resources::Load<GameObject>(drop));
    can->firePoint.Reset(item->transform());
    return can;
  }
  static std::vector<Projectile*> Drops() { return FindObjectsOfType<Projectile>(); }
  std::vector<GameObject*> Named(const std::string& name) {
    std::vector<GameObject*> found;
    for (GameObject* o : scene().allObjects()) {
      if (o->name == name) found.push_back(o);
    }
    return found;
  }
  int Count(const std::string& name) { return static_cast<int>(Named(name).size()); }
  GameObject* Zombie(Vector2 at) {
    GameObject* z = Make("Zombie");
    z->tag = "Zombie";
    z->transform()->SetPosition(at);
    Make("Range", z)->tag = "Zombie";  // a part carrying the zombie's tag, as the bite range does
    return z;
  }
};

// The drop's damage is the wearer's attack divided by the divisor, rounded up and kept within an int;
// a divisor at or below zero (or not a number) keeps the template's damage and is reported once.
TEST_F(SpecialEffectsTest, TheWaterDropHomesToTheRightWithTheWearersAttackDividedAndRoundedUp) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float beiShu;
    int attackPower;
    int damage;
    int warnings;
  };
  const std::vector<Case> cases = {{2, 25, 13, 0}, {1, 25, 25, 0}, {3, 10, 4, 0},  {0.001f, INT_MAX, INT_MAX, 0},
                                   {0, 25, 7, 1},  {-2, 25, 7, 1}, {nan, 25, 7, 1}};
  int column = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "beiShu " << c.beiShu << ", attack " << c.attackPower);
    GameObject* plant = Wearer("1001", field[column++]);
    Item* item = MakeItem({}, "水壶");
    Flg* can = Can(item);
    can->beiShu = c.beiShu;
    Equip(plant, item);
    Attributes(plant)->attackPower = c.attackPower;
    ASSERT_EQ(can->plantScript.get(), Attributes(plant));
    log.Clear();
    for (int attack = 0; attack < 2; ++attack) {
      Attributes(plant)->GetComponent<EquipmentManager>()->NotifyAllItemsOfAttack();
      ASSERT_EQ(Drops().size(), 1u);
      Projectile* drop = Drops().front();
      EXPECT_EQ(drop->damage, c.damage);
      EXPECT_TRUE(drop->isTracking);
      EXPECT_EQ(drop->direction, (Vector2{1.0f, 0.0f}));
      EXPECT_EQ(drop->transform()->position(), item->transform()->position());
      Destroy(drop->gameObject());
      Step();
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings) << "once, however often it attacks";
    EXPECT_EQ(RunStatistics::Current().waterDropsFired, 2 * column);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
}

TEST_F(SpecialEffectsTest, AWaterDropWithoutItsPiecesIsReportedAndTheAttackGoesOn) {
  GameObject* plant = Wearer("1001", field[0]);
  Item* noPoint = MakeItem({}, "水壶");
  Can(noPoint)->firePoint.Reset();
  Item* bare = MakeItem({}, "水壶");
  Can(bare, "Bare");
  Equip(plant, noPoint);
  Equip(plant, bare);
  log.Clear();
  Attributes(plant)->GetComponent<EquipmentManager>()->NotifyAllItemsOfAttack();
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Fire point or water drop prefab is not set."));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The water drop prefab has no Projectile component."));
  EXPECT_EQ(Count("Bare(Clone)"), 0) << "a drop that cannot fly is not left behind";
  EXPECT_EQ(RunStatistics::Current().waterDropsFired, 0);

  // An effect that never learnt a wearer fires with the template's damage.
  Item* loose = MakeItem({}, "水壶");
  Can(loose)->beiShu = 2;
  loose->OnAttack();
  ASSERT_EQ(Drops().size(), 1u);
  EXPECT_EQ(Drops().front()->damage, 7);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Plantsx reference is not set."));
}

// The bonus follows the committed sun total (not the label, which may still be counting), at equip time
// and then at each attack: 50 sun give the cap, a later 10 give 0.1.
TEST_F(SpecialEffectsTest, TheRadianceBonusFollowsTheSunTotalUpToItsCap) {
  GameObject* plant = Wearer("1001", field[0]);
  sun->scoreText.Reset(label);
  label->text = "999";
  sun->totalValue = 50;
  Item* item = MakeItem({}, "耀光");
  WithEffect<Tjzzr>(item)->spawnChance = 0.0f;
  Equip(plant, item);
  EXPECT_NEAR(Attributes(plant)->baseSpeed, 1.3f, 1e-5f) << "the wearer has it at once";
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Updated plant attack speed bonus to 0.30, total speed: 1.30 for item: 耀光"));

  sun->totalValue = 10;
  Step();
  EXPECT_NEAR(Attributes(plant)->baseSpeed, 1.3f, 1e-5f) << "nothing changes between attacks";
  item->OnAttack();
  EXPECT_NEAR(Attributes(plant)->baseSpeed, 1.1f, 1e-5f);
  log.Clear();
  item->OnAttack();
  EXPECT_EQ(log.Count(LogLevel::Info), 0) << "an unchanged total is not applied again";
  sun->totalValue = INT_MAX;
  item->OnAttack();
  EXPECT_NEAR(Attributes(plant)->baseSpeed, 1.3f, 1e-5f);
}

// Taken off, the item takes its bonus (and its own numbers) back from the old wearer only; the next
// wearer has it from the moment it is equipped.
TEST_F(SpecialEffectsTest, TheRadianceBonusMovesWithTheItem) {
  GameObject* first = Wearer("1001", field[0]);
  GameObject* second = Wearer("1002", field[1]);
  sun->totalValue = 20;
  Item* item = MakeItem({.attackSpeed = 0.3f}, "耀光");
  auto* effect = WithEffect<Tjzzr>(item);
  effect->spawnChance = 0.0f;
  Equip(first, item);
  EXPECT_NEAR(Attributes(first)->baseSpeed, 1.5f, 1e-5f);

  DragAndDropSystem::OnItemRemovedFromPlant(first->transform());
  EXPECT_TRUE(Loose(item));
  EXPECT_NEAR(Attributes(first)->baseSpeed, 1.0f, 1e-5f);
  Equip(second, item);
  EXPECT_NEAR(Attributes(second)->baseSpeed, 1.5f, 1e-5f);
  EXPECT_NEAR(Attributes(first)->baseSpeed, 1.0f, 1e-5f);

  sun->totalValue = 5;
  Attributes(second)->GetComponent<EquipmentManager>()->NotifyAllItemsOfAttack();
  EXPECT_NEAR(Attributes(second)->baseSpeed, 1.35f, 1e-5f);
  EXPECT_NEAR(Attributes(first)->baseSpeed, 1.0f, 1e-5f);

  // A wearer that dies hands the item back too; the next wearer starts from its own speed.
  board->DestroyPlant(second);
  Step();
  EXPECT_TRUE(Loose(item));
  GameObject* third = Wearer("1003", field[2]);
  log.Clear();
  Equip(third, item);
  EXPECT_NEAR(Attributes(third)->baseSpeed, 1.35f, 1e-5f);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SpecialEffectsTest, TheRadianceShovelsUpAPickupAtItsChance) {
  GameObject* plant = Wearer("1001", field[0]);
  struct Case {
    float chance;
    int pickups;
  };
  for (const Case c : {Case{1.0f, 20}, Case{0.0f, 0}}) {
    SCOPED_TRACE(c.chance);
    Item* item = MakeItem({}, "耀光");
    auto* effect = WithEffect<Tjzzr>(item);
    effect->spawnChance = c.chance;
    effect->spawnPrefab.Reset(Resources::Load<GameObject>("Bare"));
    Equip(plant, item);
    for (int i = 0; i < 20; ++i) item->OnAttack();
    EXPECT_EQ(Count("Bare(Clone)"), c.pickups);
    EXPECT_EQ(RunStatistics::Current().pickupsShovelled, 20);
    for (GameObject* o : Named("Bare(Clone)")) {
      EXPECT_EQ(o->transform()->position(), item->transform()->position());
      Destroy(o);
    }
    Step();
    DragAndDropSystem::OnItemRemovedFromPlant(plant->transform());
  }
}

// A plant attacking every second puts a trap under every zombie (one per zombie, not per tagged part), at
// most once per interval of game time, each a trigger whatever its template says; a trap without a
// collider is reported, one per trap.
TEST_F(SpecialEffectsTest, TrapsComeUnderEveryZombieAtMostOncePerInterval) {
  GameObject* plant = Wearer("1001", field[0]);
  const std::vector<Vector2> at = {{3, 1}, {5, -1}};
  for (Vector2 p : at) Zombie(p);
  Item* item = MakeItem({}, "灵风");
  auto* traps = WithEffect<TrapGenerator>(item);
  traps->trapPrefab.Reset(Resources::Load<GameObject>("Trap"));
  Equip(plant, item);
  const float start = Time::time();
  std::vector<float> waves;
  while (Time::time() - start < 20.0f) {
    const int before = Count("Trap(Clone)");
    Attributes(plant)->GetComponent<EquipmentManager>()->NotifyAllItemsOfAttack();
    const int made = Count("Trap(Clone)") - before;
    ASSERT_TRUE(made == 0 || made == 2) << made;
    if (made) waves.push_back(Time::time() - start);
    AdvanceSeconds(1.0);
  }
  ASSERT_EQ(waves.size(), 3u);
  EXPECT_EQ(waves[0], 0.0f);
  for (std::size_t i = 1; i < waves.size(); ++i) {
    EXPECT_GE(waves[i] - waves[i - 1], 8.0f);
    EXPECT_LT(waves[i] - waves[i - 1], 9.0f);
  }
  std::vector<Vector2> placed;
  for (Collider2D* c : FindObjectsOfType<Collider2D>()) {
    if (c->gameObject()->name != "Trap(Clone)") continue;
    EXPECT_TRUE(c->isTrigger);
    placed.push_back(c->transform()->position());
  }
  EXPECT_EQ(placed.size(), 6u);
  EXPECT_EQ(RunStatistics::Current().trapsPlaced, 6);
  for (Vector2 p : at) EXPECT_EQ(std::count(placed.begin(), placed.end(), p), 3);

  traps->trapPrefab.Reset(Resources::Load<GameObject>("Bare"));
  traps->nextSpawnTime = 0.0f;
  log.Clear();
  item->OnAttack();
  EXPECT_EQ(Count("Bare(Clone)"), 2);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Trap collider is missing on the trap object."));
}

// With a base speed of 1, each attack adds 0.025 while the total is below the maximum (so the last step
// may pass it; the total speed stays capped); the next wave takes the bonus away.
TEST_F(SpecialEffectsTest, ChocolateStacksSpeedUntilTheMaximumAndTheWaveResetsIt) {
  auto* waves = Add<ZombieSpawner>(Make("Waves"));
  GameObject* plant = Wearer("1001", field[0]);
  Plantsx* attributes = Attributes(plant);
  attributes->maxAttackSpeed = 1.06f;
  Item* item = MakeItem({}, "巧克力");
  auto* chocolate = WithEffect<Ydao>(item);
  Equip(plant, item);
  ASSERT_EQ(chocolate->plantScript.get(), attributes);
  const std::vector<float> after = {0.025f, 0.05f, 0.075f, 0.075f, 0.075f};
  for (float expected : after) {
    item->OnAttack();
    EXPECT_NEAR(attributes->chocolateAttackSpeedBonus, expected, 1e-6f);
  }
  Step();
  EXPECT_FLOAT_EQ(attributes->attackSpeed, 1.06f);
  waves->OnWaveStart.Raise();
  EXPECT_EQ(attributes->chocolateAttackSpeedBonus, 0.0f);
  item->OnAttack();
  EXPECT_NEAR(attributes->chocolateAttackSpeedBonus, 0.025f, 1e-6f) << "and it stacks again";
}

}  // namespace
}  // namespace fr::test
