/*
 * Runs plants, their shots and the zombies that bite them through small scenes, stepping the
 * engine by hand and checking numbers and flags after each stage. The fixture writes a tiny
 * project, starts the engine on it and adds the board and the item system, whose presence decides
 * what happens to a plant that loses its record. A plant's record holds the attributes, and its
 * attack, health and equipment components sit on the same object. Changes made through the record
 * mostly show after a Step, and destroyed objects are checked after one too. Animation callbacks
 * such as OnShootAnimationComplete and OnAttackHit are called directly, so a test picks the exact
 * moment of a shot or bite.
 */
#include <gtest/gtest.h>

#include "board/planting/PlantingSystem.h"
#include "equipment/CountingEffect.h"
#include "equipment/DragAndDropSystem.h"
#include "equipment/EquipmentManager.h"
#include "equipment/Item.h"
#include "plants/LineProjectile.h"
#include "plants/PlantAttack.h"
#include "plants/PlantHealth.h"
#include "plants/Plantsx.h"
#include "plants/Projectile.h"
#include "shared/RunStatistics.h"
#include "waves/WavesFixture.h"

namespace fr::test {
namespace {

// One controller serves plants and zombies alike, which is why it has "Attack" beside the plant
// flags. It has a single state and no transitions, so a flag stays as the game code last set it
// and can be read back.
const char* kPlantController = R"({
  "parameters": {"Shoot": {"type": "bool"}, "Speed": {"type": "float", "default": 1}, "Boom": {"type": "bool"},
                 "Attack": {"type": "bool"}, "Die": {"type": "bool"}},
  "clips": {"idle": {"length": 1}},
  "states": {"Idle": {"clip": "idle"}}
})";

// Holds the project files and the board for one test. The helpers build objects by hand from
// components, so a component's references exist only where a helper or the test sets them.
class PlantTest : public WavesFixture {
 protected:
  void SetUp() override {
    // The helpers look up the "Plant" tag and layer by name, so both must be declared here before
    // the engine starts.
    files.Write("project.json", R"({"tags": ["Zombie", "Plant", "DeathZone"], "layers": ["UI", "Zombie", "Plant"],
                                     "sortingLayers": ["Row1", "Row2", "Row3", "Row4", "Row5"]})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    files.Write("animations/plant.json", kPlantController);
    // The short 0.2 s lifetime belongs to the template; tests that read a shot's damage do so
    // right after firing it.
    files.Write("templates/pea.json", R"({"name": "Pea", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "CircleCollider2D", "isTrigger": true, "radius": 0.1}, {"type": "Projectile", "lifeTime": 0.2}]})");
    files.Write("templates/beam.json", R"({"name": "Beam", "components": [{"type": "LineProjectile"}]})");
    // The files have to be written first, because Restart is given their folder. Scene objects
    // such as the board are made after it, in the restarted engine.
    Restart(files.path());
    board = Add<PlantingSystem>(Make("Board"));
    Add<DragAndDropSystem>(Make("Items"))->plantingSystem.Reset(board);
  }
  // A plant at `at` with attributes, health, a body collider, equipment and an attack controller.
  GameObject* MakePlant(Vector2 at, const std::string& code = "1001", int health = 100) {
    GameObject* p = Make("Plant");
    p->tag = "Plant";
    p->SetLayer(LayerMask::NameToLayer("Plant"));
    p->transform()->SetPosition(at);
    auto* attrs = Add<Plantsx>(p);
    attrs->plantCode = code;
    attrs->health = health;
    attrs->attackPower = 20;
    Add<BoxCollider2D>(p)->isTrigger = true;
    Add<PlantHealth>(p);
    // Two child sprites with different names let the damage flash be checked on one that takes the
    // tint and one that must not.
    Add<SpriteRenderer>(Make("Leaf", p));
    Add<SpriteRenderer>(Make("Shadow", p));
    Add<EquipmentManager>(p);
    Add<Animator>(p)->controller = engine().content().Load<AnimatorController>("plant");
    Add<PlantAttack>(p);
    return p;
  }
  // A zombie at `at` with its bite range (a trigger over its body) and an animator for "Attack".
  ZombieAttack* Biter(Vector2 at) {
    GameObject* z = ZombieTemplate();
    z->transform()->SetPosition(at);
    auto* animator = Add<Animator>(z);
    animator->controller = engine().content().Load<AnimatorController>("plant");
    GameObject* range = Make("Range", z);
    Add<BoxCollider2D>(range)->isTrigger = true;
    auto* bite = Add<ZombieAttack>(range);
    bite->zombie1.Reset(z->GetComponent<Zombie>());
    // The link runs both ways: the bite knows its zombie and the zombie knows its bite. Tests
    // reach the zombie's effects and health through zombie1.
    bite->zombie1->zombieAttack.Reset(bite);
    bite->animator.Reset(animator);
    bite->rangeCollider.Reset(range->GetComponent<Collider2D>());
    return bite;
  }

  TempContent files;
  PlantingSystem* board = nullptr;
};

// Attack speed is the sum of base, added and chocolate bonus, recomputed as the engine steps. 4 +
// 1.5 = 5.5 is held at 5, and 1 + 0 + 0.5 gives 1.5. Raising the wave start drops the 0.5, leaving
// 1.
TEST_F(PlantTest, AttackSpeedIsTheCappedSumAndTheWaveClearsTheBonus) {
  ZombieSpawner* spawner = Spawner(1);
  auto* attrs = MakePlant({0, 0})->GetComponent<Plantsx>();
  Step();
  EXPECT_FLOAT_EQ(attrs->attackSpeed, 1.0f);
  attrs->baseSpeed = 4.0f;
  attrs->addSpeed = 1.5f;
  Step();
  EXPECT_FLOAT_EQ(attrs->attackSpeed, 5.0f);
  attrs->baseSpeed = 1.0f;
  attrs->addSpeed = 0.0f;
  attrs->chocolateAttackSpeedBonus = 0.5f;
  Step();
  EXPECT_FLOAT_EQ(attrs->attackSpeed, 1.5f);
  spawner->OnWaveStart.Raise();
  Step();
  EXPECT_FLOAT_EQ(attrs->attackSpeed, 1.0f);
}

// Bonds are applied and undone through the record but change the attack component on the same
// object. No Step is needed in between, so the effect of AddBond and RemoveBond is immediate.
TEST_F(PlantTest, BondsChangeTheAttackController) {
  GameObject* p = MakePlant({0, 0}, "1005");
  auto* attrs = p->GetComponent<Plantsx>();
  auto* attack = p->GetComponent<PlantAttack>();
  attack->lineLength = 8.0f;
  attrs->AddBond("射手");
  // The first bond adds one line at angle 0 and lengthens the reach by 5, from 8 to 13. The assert
  // stops the test before index 0 is read from an empty list.
  ASSERT_EQ(attack->attackLines.size(), 1u);
  EXPECT_EQ(attack->attackLines[0].angle, 0.0f);
  EXPECT_EQ(attack->lineLength, 13.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No effect type defined for bond: 射手"));
  attrs->RemoveBond("射手");
  EXPECT_TRUE(attack->attackLines.empty());
  // Writing to the list directly skips what AddBond does, so the plant carries the bond name
  // without its attack line. RemoveBond must then cope with an empty line list.
  attrs->bonds.push_back("射手");
  attrs->RemoveBond("射手");  // no line left to remove: nothing breaks
  EXPECT_TRUE(attack->attackLines.empty());
  attack->useProjectileArc = true;  // "1005" lobs its shots, and tracking only aims its lobs
  attrs->AddBond("追踪");
  EXPECT_TRUE(attack->circularTracking);
  EXPECT_TRUE(attack->useProjectileArc);
  attrs->RemoveBond("追踪");
  EXPECT_FALSE(attack->circularTracking);
  EXPECT_TRUE(attack->useProjectileArc);
  attrs->RemoveBond("冰霜");  // not carried: nothing
  EXPECT_TRUE(attrs->bonds.empty());
}

// One plant goes through the whole life of its health: a hit, the flash, healing, a new maximum,
// death and removal. The order matters, since each figure starts from the previous one.
TEST_F(PlantTest, HealthClampsFlashesAndTheBoardRemovesTheDead) {
  GameObject* p = MakePlant({0, 0});
  auto* health = p->GetComponent<PlantHealth>();
  Step();
  health->TakeDamage(30);
  EXPECT_EQ(health->currentHealth, 70);
  auto* leaf = p->transform()->Find("Leaf")->gameObject()->GetComponent<SpriteRenderer>();
  auto* shadow = p->transform()->Find("Shadow")->gameObject()->GetComponent<SpriteRenderer>();
  EXPECT_FLOAT_EQ(leaf->material().color.r, 1.2f);
  EXPECT_FLOAT_EQ(shadow->material().color.r, 1.0f);
  AdvanceSeconds(0.12);
  EXPECT_FLOAT_EQ(leaf->material().color.r, 1.0f);
  // Negative damage heals, but not past the maximum: 70 + 50 would be 120 and stops at 100.
  health->TakeDamage(-50);
  EXPECT_EQ(health->currentHealth, 100);
  health->currentHealth = 50;
  // A new maximum keeps the filled share rather than the amount: 50 of 100 becomes 100 of 200.
  health->UpdateMaxHealth(200);
  EXPECT_EQ(health->currentHealth, 100);
  EXPECT_EQ(health->maxHealth, 200);
  health->UpdateMaxHealth(0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "New max health must be greater than 0."));
  // The reference is taken before the fatal hit, so it can report later that the object is gone.
  // The raw health pointer is used only until the next Step, when the dead plant is removed.
  Ref<GameObject> ref(p);
  health->TakeDamage(500);
  EXPECT_TRUE(health->isDead);
  // A second hit in the same frame must leave health at 0 and not count the plant as eaten twice.
  health->TakeDamage(10);  // ignored once dead
  EXPECT_EQ(health->currentHealth, 0);
  EXPECT_EQ(RunStatistics::Current().plantsEaten, 1);
  Step();
  EXPECT_FALSE(ref);
}

// Both ways of losing the record are tried with and without the item system. With it the whole
// plant object goes; without it the object stays.
TEST_F(PlantTest, APlantWhoseRecordGoesGoesWholeWhileTheItemSystemIsThere) {
  struct Case {
    bool itemSystem;
    bool byBinding;  // the scene binding rather than the record's own destruction
    bool gone;
  };
  // The cases with the item system come first, because the loop destroys that system for good when
  // it reaches the first case without it.
  for (const Case c : {Case{true, false, true}, Case{true, true, true}, Case{false, false, false}, Case{false, true, false}}) {
    if (!c.itemSystem && DragAndDropSystem::Instance()) {
      Destroy(DragAndDropSystem::Instance()->gameObject());
      Step();
    }
    Ref<GameObject> plant(MakePlant({-5, 0}));
    Step();
    auto* record = plant->GetComponent<Plantsx>();
    if (c.byBinding) {
      record->OnPlantDestroyed();
    } else {
      Destroy(record);
    }
    Step();
    EXPECT_EQ(static_cast<bool>(plant), !c.gone) << "item system " << c.itemSystem << ", binding " << c.byBinding;
  }
}

// Follows one attack from waiting to shot: without lines no target is found, with a line the
// "Shoot" flag goes up, and the callback then lowers it and fires. The zombie stands to the right
// of the plant, on the line at angle 0.
TEST_F(PlantTest, ThePlantPacesItsAttacksAndShootsWhatItsLinesSee) {
  GameObject* p = MakePlant({-5, 0});
  auto* attack = p->GetComponent<PlantAttack>();
  attack->projectilePrefab.Reset(Resources::Load<GameObject>("pea"));
  attack->attackCooldown = 1.0f;
  Step();
  AdvanceSeconds(2.0);
  EXPECT_FALSE(attack->animator->GetBool("Shoot"));  // no lines: it never finds anything
  attack->AddAttackLine(0.0f);
  GameObject* z = ZombieTemplate(1000);
  z->transform()->SetPosition({0, 0});
  // With a cooldown of 1 s, 1.6 s leaves room for the attack cycle to come round and notice the
  // zombie.
  AdvanceSeconds(1.6);
  ASSERT_TRUE(attack->animator->GetBool("Shoot"));
  EXPECT_EQ(attack->GetDetectedTarget(), z->GetComponent<Zombie>());
  // A critical rate of 0 takes chance out of the damage, so only the distance bonus remains.
  p->GetComponent<Plantsx>()->criticalRate = 0.0f;
  attack->damageIncreasePerUnit = 0.25f;
  GameObject* worn = Make("Worn");
  auto* item = Add<Item>(worn);
  auto* effect = Add<CountingEffect>(worn);
  item->specialEffect.Reset(effect);
  p->GetComponent<EquipmentManager>()->EquipItem(item, p->transform());
  attack->OnShootAnimationComplete();
  EXPECT_FALSE(attack->animator->GetBool("Shoot"));
  // The count is 1 after the direct call, so raising "Shoot" earlier did not itself fire anything.
  EXPECT_EQ(RunStatistics::Current().shotsFired, 1) << "this engine's count, from 0";
  Projectile* shot = nullptr;
  for (Projectile* q : FindObjectsOfType<Projectile>()) {
    if (q->gameObject()->name == "Pea(Clone)") shot = q;
  }
  ASSERT_NE(shot, nullptr);
  // The ray from the plant at x -5 meets the zombie's 1-unit body (centred at x 0) 4.5 units away:
  // (4.5 x 0.25 + 1) x 20 = 42.5, truncated.
  EXPECT_EQ(shot->damage, 42);
  // A worn item's special effect hears of the attack once for the one shot.
  EXPECT_EQ(effect->attacks, 1);
}

TEST_F(PlantTest, ShotDamageIsScaledInSinglePrecision) {
  // Inexact factors times a whole attack: in float 2.3 x 10 is 23 and 0.7 x 10 is 7; double gives 22 and 6.
  struct Case {
    float criticalRate, criticalMultiplier, perUnit;
    int attackPower, damage;
  };
  const Case cases[] = {
      {1.0f, 2.3f, 0.0f, 10, 23},  {1.0f, 0.7f, 0.0f, 10, 7}, {0.0f, 2.3f, 0.0f, 10, 10},  // no critical roll: the multiplier is not used
      {1.0f, 2.0f, 0.25f, 20, 85},                                                         // (4.5 x 0.25 + 1) x trunc(2 x 20)
      {1.0f, 2.3f, 0.25f, 10, 48},                                                         // (4.5 x 0.25 + 1) x 23 = 48.875
  };
  GameObject* p = MakePlant({-5, 0});
  auto* attack = p->GetComponent<PlantAttack>();
  attack->projectilePrefab.Reset(Resources::Load<GameObject>("pea"));
  attack->AddAttackLine(0.0f);
  // The line must find a target at the same 4.5 units in every case, as the distance bonus depends
  // on it, so the zombie gets far more health than the shots could take.
  GameObject* z = ZombieTemplate(1000000);
  z->transform()->SetPosition({0, 0});  // its 1-unit body is 4.5 units from the plant
  Step(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.criticalMultiplier << " x " << c.attackPower << ", bonus " << c.perUnit);
    auto* attrs = p->GetComponent<Plantsx>();
    attrs->criticalRate = c.criticalRate;
    attrs->criticalDamageMultiplier = c.criticalMultiplier;
    attrs->attackPower = c.attackPower;
    attack->damageIncreasePerUnit = c.perUnit;
    // Firing through the callback skips the cooldown, so attributes set just above take effect on
    // this very shot.
    attack->OnShootAnimationComplete();
    std::vector<Projectile*> shots = FindObjectsOfType<Projectile>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots.front()->damage, c.damage);
    // The shot is removed before the next case, which expects to find exactly one.
    Destroy(shots.front()->gameObject());
    Step();
  }
}

// Fires a beam twice, first straight and then tracking, with one zombie ahead and a nearer one
// above. The damage tells which zombie was measured: 42 for the one ahead, 32 for the one above.
TEST_F(PlantTest, ALineAttackerAimsItsBeamAndGivesItRangeAndDamage) {
  GameObject* p = MakePlant({-5, 0});
  auto* attack = p->GetComponent<PlantAttack>();
  attack->projectilePrefab.Reset(Resources::Load<GameObject>("beam"));
  attack->AddAttackLine(90.0f);  // a line attack ignores its line's angle
  attack->lineLength = 8.0f;
  attack->damageIncreasePerUnit = 0.25f;
  p->GetComponent<Plantsx>()->criticalRate = 1.0f;  // and the plant's critical roll
  GameObject* z = ZombieTemplate();
  z->transform()->SetPosition({0, 0});
  GameObject* above = ZombieTemplate();
  above->transform()->SetPosition({-5, 3});
  Step(2);
  // Searches the scene anew on each call, since the beams change between the two shots.
  auto beams = [&] { return FindObjectsOfType<LineProjectile>(); };
  attack->OnShootAnimationComplete();
  ASSERT_EQ(beams().size(), 1u);
  LineProjectile* straight = beams().front();
  EXPECT_FLOAT_EQ(straight->lineLength, 8.0f);
  EXPECT_FLOAT_EQ(straight->angle, 0.0f);
  EXPECT_FALSE(straight->isTracking);
  EXPECT_EQ(straight->damage, 42);  // (4.5 x 0.25 + 1) x 20, truncated; no critical factor
  // Tracking: the beam turns to the nearest zombie (straight up, 3 units) and measures along that way.
  Destroy(straight->gameObject());
  Step();
  attack->circularTracking = true;
  attack->OnShootAnimationComplete();
  ASSERT_EQ(beams().size(), 1u);
  LineProjectile* aimed = beams().front();
  EXPECT_NEAR(aimed->angle, 90.0f, 1e-3f);
  EXPECT_NEAR(aimed->transform()->rotation(), 90.0f, 1e-3f);
  EXPECT_TRUE(aimed->isTracking);
  // 1.625 x 20 is 32.5, cut to 32.
  EXPECT_EQ(aimed->damage, 32);  // the zombie's 1-unit body starts 2.5 units up: (2.5 x 0.25 + 1) x 20
}

// Both cooldowns checked here fit cooldown x (2 - speed): 1.5 x 0.5 = 0.75 and 1 x 0 = 0. The
// second shows that a fast plant may have no wait left at all.
TEST_F(PlantTest, CooldownAndAnimationSpeedFollowTheAttackSpeed) {
  GameObject* p = MakePlant({0, 0});
  auto* attack = p->GetComponent<PlantAttack>();
  auto* attrs = p->GetComponent<Plantsx>();
  attack->attackCooldown = 1.5f;
  Step();
  // Set straight on the result and read before another Step, because stepping recomputes
  // attackSpeed from its parts. The second half therefore raises baseSpeed instead.
  attrs->attackSpeed = 1.5f;
  EXPECT_FLOAT_EQ(attack->CalculateActualCooldown(), 0.75f);
  attack->attackCooldown = 1.0f;
  attrs->baseSpeed = 2.0f;
  Step();
  EXPECT_FLOAT_EQ(attack->CalculateActualCooldown(), 0.0f);
  AdvanceSeconds(1.2);  // the attack cycle sets "Speed" as it polls
  // Worked out: 1 / 1.5 is 0.667, (2 - 0.667) / 1.5 is 0.889, so "Speed" is about 1.889.
  EXPECT_NEAR(attack->animator->GetFloat("Speed"), 1.0f + (2.0f - 1.0f / 1.5f) / 1.5f, 1e-4f);
}

// With coun set, finished shoot animations are counted. The first four of five leave "Boom" down;
// the fifth raises it and puts the count back to 0, so a new charge starts from nothing.
TEST_F(PlantTest, ChargedPlantsBoomOnTheirThresholdAndCountAgain) {
  GameObject* p = MakePlant({0, 0});
  auto* attack = p->GetComponent<PlantAttack>();
  attack->coun = true;
  attack->attackThreshold = 5;
  Step();
  for (int i = 0; i < 4; ++i) attack->OnShootAnimationComplete();
  EXPECT_FALSE(attack->animator->GetBool("Boom"));
  attack->OnShootAnimationComplete();
  EXPECT_TRUE(attack->animator->GetBool("Boom"));
  EXPECT_EQ(attack->attackCount, 0);
}

// Both plants lie within the zombie's bite range, so when one dies another contact is already
// there to turn to.
TEST_F(PlantTest, ZombiesBiteThePlantTheyTouchAndMoveOnToTheNextWhenItDies) {
  GameObject* first = MakePlant({0, 0}, "1002", 25);
  GameObject* second = MakePlant({0.2f, 0}, "1002", 1000);
  ZombieAttack* bite = Biter({0.3f, 0});
  Animator* animator = bite->animator.get();
  // Stepping by the fixed physics interval gives the triggers time to report their contacts, which
  // choose the target.
  Step(3, Clock::kFixedDeltaTime);
  EXPECT_TRUE(animator->GetBool("Attack"));
  EXPECT_EQ(bite->targetPlant.get(), second->GetComponent<Plantsx>());  // the newest contact
  // The target is moved to the weak plant by hand. Bites take 10 each, so 25 health lasts two
  // bites and ends with the third.
  bite->targetPlant.Reset(first->GetComponent<Plantsx>());
  for (int i = 0; i < 3; ++i) bite->OnAttackHit();  // 30 of its 25
  Ref<GameObject> gone(first);
  Step(2);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(animator->GetBool("Attack"));  // still eating: the other plant it touches
  EXPECT_EQ(bite->targetPlant.get(), second->GetComponent<Plantsx>());
  bite->OnAttackHit();
  // 1000 - 10: the second plant lost only this last bite and none of the three aimed at the first.
  EXPECT_EQ(second->GetComponent<PlantHealth>()->currentHealth, 990);
}

TEST_F(PlantTest, CharmedAndPlainZombiesBiteEachOtherButACharmedOneSparesPlants) {
  GameObject* nut = MakePlant({0, 0}, "1002", 1000);
  ZombieAttack* charmed = Biter({0.2f, 0});
  charmed->zombie1->ApplyEffect(ZombieEffect::Charm, 0.0f);
  Step();  // charmed before the plain zombie arrives: targets are taken when a contact begins
  ASSERT_TRUE(charmed->isCharming);
  ZombieAttack* plain = Biter({0.4f, 0});
  Step(3, Clock::kFixedDeltaTime);
  EXPECT_EQ(plain->targetZombie.get(), charmed->zombie1.get());  // the newest contact wins over the nut
  EXPECT_EQ(charmed->targetZombie.get(), plain->zombie1.get());
  // Health is noted before the bites, so the check rests on the difference and not on the
  // template's starting value.
  const int charmedBefore = charmed->zombie1->zombieHealth->currentHealth;
  const int plainBefore = plain->zombie1->zombieHealth->currentHealth;
  // Bites land in both directions, each taking the biter's own attackDamage from the other.
  plain->OnAttackHit();
  charmed->OnAttackHit();
  EXPECT_EQ(charmed->zombie1->zombieHealth->currentHealth, charmedBefore - plain->attackDamage);
  EXPECT_EQ(plain->zombie1->zombieHealth->currentHealth, plainBefore - charmed->attackDamage);
  // Aimed at the nut, the charmed zombie does not bite it.
  charmed->targetZombie.Reset();
  charmed->targetPlant.Reset(nut->GetComponent<Plantsx>());
  charmed->OnAttackHit();
  EXPECT_EQ(nut->GetComponent<PlantHealth>()->currentHealth, 1000);
}

// Targets follow the newest contact, while older contacts are remembered. The test builds two
// layers of contacts, removes the newest ones and checks that both zombies fall back to each
// other.
TEST_F(PlantTest, WhenItsTargetGoesAZombieTurnsToAZombieItStillTouches) {
  ZombieAttack* charmed = Biter({0.2f, 0});
  charmed->zombie1->ApplyEffect(ZombieEffect::Charm, 0.0f);
  Step();
  ZombieAttack* older = Biter({0.4f, 0});
  Step(2, Clock::kFixedDeltaTime);
  ZombieAttack* newer = Biter({0.3f, 0});
  Step(2, Clock::kFixedDeltaTime);
  ASSERT_EQ(charmed->targetZombie.get(), newer->zombie1.get());
  // The plain zombie that touched the charmed one before a plant came turns back to it when the plant goes.
  GameObject* nut = MakePlant({0.5f, 0}, "1002", 1000);
  Step(2, Clock::kFixedDeltaTime);
  // Without this the later fallback would prove nothing: the older zombie must really have left
  // the charmed one for the plant.
  ASSERT_EQ(older->targetPlant.get(), nut->GetComponent<Plantsx>());
  // Both current targets go before the same steps, so each survivor has to choose again from
  // contacts it already had.
  Destroy(newer->zombie1->gameObject());
  Destroy(nut);
  Step(2, Clock::kFixedDeltaTime);
  EXPECT_EQ(charmed->targetZombie.get(), older->zombie1.get());
  EXPECT_TRUE(charmed->animator->GetBool("Attack"));
  EXPECT_EQ(older->targetZombie.get(), charmed->zombie1.get());
  EXPECT_FALSE(older->targetPlant);
  EXPECT_TRUE(older->animator->GetBool("Attack"));
  // With its last prey gone the charmed zombie walks on: the plain zombies it still touches are its kind.
  Destroy(older->zombie1->gameObject());
  Step(2, Clock::kFixedDeltaTime);
  // With no target left the "Attack" flag must drop too, or the zombie would go on with its eating
  // animation.
  EXPECT_FALSE(charmed->targetZombie);
  EXPECT_FALSE(charmed->animator->GetBool("Attack"));
}

TEST_F(PlantTest, TheGarlicSickensItsEaterForTheUsualTime) {
  GameObject* garlic = MakePlant({0, 0}, "3005", 1000);
  GameObject* z = ZombieTemplate();
  z->GetComponent<Zombie>()->isImmuneToNauseous = true;  // what was eaten ignores immunity
  GameObject* range = Make("Range", z);
  // This range has no collider, so no contact can pick a target; the garlic is assigned by hand
  // below.
  auto* bite = Add<ZombieAttack>(range);
  bite->zombie1.Reset(z->GetComponent<Zombie>());
  Step();
  bite->targetPlant.Reset(garlic->GetComponent<Plantsx>());
  bite->OnAttackHit();
  EXPECT_TRUE(z->GetComponent<Zombie>()->isNauseous);
  // The sickness is present right after the bite and must have worn off 3.5 s later.
  AdvanceSeconds(3.5);
  EXPECT_FALSE(z->GetComponent<Zombie>()->isNauseous);
}

}  // namespace
}  // namespace fr::test
