/*
 * Applies bond effects to plants made by hand and compares the plant's statistics with what the
 * level should give. The rule behind most tests is that an effect replaces its own earlier
 * contribution, so the result depends on the current level and not on the way there, and level 0
 * or the removal of the effect gives everything back. Table-driven tests cover the classes
 * together first; the later ones look at single bonds, at plants that lack components, at emblem
 * bonds and at damage, healing and shields over time.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "bonds/BondsFixture.h"
#include "bonds/effects/BondRp.h"
#include "bonds/registry/Jbuimanager.h"
#include "platform/core/World.h"

namespace fr::test {
namespace {

// Every effect class, with the plant kind on which it does most (the spike bond gives attack only to the
// ground thorn, the corn bond doubles its chance only on the corn thrower).
struct Kind {
  const char* type;
  const char* code;
};
// The tests that loop over this table cover a class only if it has a row here, so a new effect
// class needs one, with a plant code on which its special case shows.
constexpr Kind kKinds[] = {{"BondSs", "1001"}, {"BondLy", "1001"},  {"BondZz", "1001"},   {"BondRd", "1001"}, {"BondRp", "1001"},
                           {"BondJw", "1001"}, {"BondGdz", "1001"}, {"BondTs", "1001"},   {"BondJc", "2003"}, {"BondYm", "2001"},
                           {"BondBs", "1001"}, {"BondQg", "1001"},  {"BondJgzi", "1001"}, {"BondHw", "3005"}, {"BondFz", "3004"}};

// The pumpkin the bark bond gives, with a health of this fixture's own.
constexpr int kShieldHealth = 500;

class BondEffectsTest : public BondsFixture {
 protected:
  // The content has to be written before Restart, which starts the world from this folder. The
  // template's sorting layer, Plant-0, is one of those project.json declares, and its look names
  // the SpriteRenderer beside it.
  void SetUp() override {
    files.Write("project.json", R"({"layers": ["Plant"], "sortingLayers": ["Plant-0", "Plant-1"]})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    files.Write("templates/bonds/PumpkinShield.json", R"({"name": "PumpkinShield", "components": [
      {"type": "SpriteRenderer", "sortingLayer": "Plant-0"},
      {"type": "PumpkinShield", "maxHealth": )" + std::to_string(kShieldHealth) +
                                                          R"(, "look": "#SpriteRenderer"}]})");
    Restart(files.path());
  }

  // What a plant of `code` shows with only `type` applied at `level` (nothing applied at 0).
  Stats Alone(const char* type, const char* code, int level) {
    // A fresh plant and a fresh effect for each call, so no earlier level can influence the
    // reading. At level 0 not even the component is added.
    GameObject* p = MakePlant(code);
    if (level > 0) Apply(AddEffect(p, type), p, level);
    return Read(p);
  }

  // Holds the content on disk for as long as the test object lives, because the world is restarted
  // from its path.
  TempContent files;
};

TEST_F(BondEffectsTest, EveryClassFollowsItsLevelBands) {
  struct Band {
    const char* type;
    const char* stat;              // null: the class changes nothing
    std::array<float, 9> byLevel;  // levels 1 to 9; every other statistic stays as it was
  };
  // Values are totals as read from the plant, not amounts added. For example, BondGdz at level 4
  // reads index 3 of its rows: attack power 130, from a base of 100, and life steal 0.3.
  const Band bands[] = {
      {"BondSs", "damageIncreasePerUnit", {0, .05f, .05f, .1f, .1f, .15f, .15f, .3f, .3f}},
      {"BondLy", "addSpeed", {0, .15f, .15f, .3f, .3f, .9f, .9f, 1.9f, 1.9f}},
      {"BondZz", "criticalRate", {.1f, .25f, .35f, .35f, .6f, .6f, .6f, .6f, .6f}},
      {"BondZz", "criticalDamageMultiplier", {2, 2.2f, 2.3f, 2.3f, 2.4f, 2.4f, 2.4f, 2.4f, 2.4f}},
      {"BondRd", "health", {300, 1300, 2300, 4300, 4300, 8300, 8300, 8300, 8300}},
      {"BondRd", "maxHealth", {300, 1300, 2300, 4300, 4300, 8300, 8300, 8300, 8300}},
      {"BondRd", "currentHealth", {300, 1300, 2300, 4300, 4300, 8300, 8300, 8300, 8300}},
      {"BondRp",
       "shieldHealth",
       {0, kShieldHealth, kShieldHealth, kShieldHealth, kShieldHealth, kShieldHealth, kShieldHealth, kShieldHealth, kShieldHealth}},
      {"BondJw", "addSpeed", {0, 0, .2f, .3f, .3f, .8f, .8f, 1.5f, 1.5f}},
      {"BondGdz", "attackPower", {100, 120, 120, 130, 130, 150, 150, 150, 150}},
      {"BondGdz", "lifeSteal", {0, .2f, .2f, .3f, .3f, .5f, .5f, .5f, .5f}},
      {"BondTs", "hasExtraProjectiles", {0, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"BondTs", "extraProjectileProbability", {0, .3f, .3f, .55f, .55f, .8f, .8f, .8f, .8f}},
      {"BondTs", "projectilesPerAttack", {1, 1, 1, 2, 2, 3, 3, 3, 3}},
      {"BondJc", "canPenetrate", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"BondJc", "penetrationProbability", {.5f, .5f, .7f, .7f, 1, 1, 1, 1, 1}},
      {"BondJc", "attackPower", {110, 110, 120, 120, 140, 140, 140, 140, 140}},
      {"BondYm", "alternativeProjectileProbability", {.25f, .5f, .5f, .5f, .5f, .5f, .5f, .5f, .5f}},
      {"BondYm", "attackThreshold", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"BondBs", "hasAlternativeProjectile", {0, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"BondQg", "attackPower", {100, 120, 120, 160, 160, 220, 220, 220, 220}},
      {"BondJgzi", "attackPower", {100, 107, 107, 114, 114, 123, 123, 150, 150}},  // two rewards counted
      {"BondHw", "damageReduction", {0, 20, 20, 20, 20, 20, 20, 20, 20}},
      {"BondFz", "damageReduction", {0, 20, 20, 20, 20, 20, 20, 20, 20}},
  };
  for (const Kind& kind : kKinds) {
    const Stats untouched = Alone(kind.type, kind.code, 0);
    for (int level = 1; level <= 9; ++level) {
      SCOPED_TRACE(std::string(kind.type) + " level " + std::to_string(level));
      // Starting from the untouched statistics means that whatever has no row in the table must
      // stay unchanged, so an effect that writes a wrong field fails too.
      Stats expected = untouched;
      for (const Band& b : bands) {
        // Levels start at 1 and the array at 0. A class may have several rows, one for each
        // statistic it changes.
        if (b.stat && std::string(b.type) == kind.type) expected[b.stat] = b.byLevel[level - 1];
      }
      ExpectStats(Alone(kind.type, kind.code, level), expected);
    }
  }
}

// Whatever levels came before, and however often the bond left the board, the plant ends as the final
// level alone would leave it; level 0 and the effect's destruction both leave it untouched.
TEST_F(BondEffectsTest, AnySequenceOfLevelsEndsAsTheFinalLevelAlone) {
  // The fixed seed gives the same levels in each run, so a failure can be repeated.
  std::mt19937 random(20240611);
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.type);
    const Stats untouched = Alone(kind.type, kind.code, 0);
    GameObject* plant = MakePlant(kind.code);
    IBondEffect* effect = AddEffect(plant, kind.type);
    std::vector<int> levels;
    for (int i = 0; i < 24; ++i) levels.push_back(static_cast<int>(random() % 10));
    // Goes between the two halves of the 24 random levels, so the drop from 9 to 0 and the return
    // are tested with history before and after them.
    levels.insert(levels.begin() + 12, {9, 0, 3, 1, 3});  // a sure drop, off the board, back
    for (const int level : levels) Apply(effect, plant, level);
    // The last level may itself be 0, in which case the plant made for comparison carries no
    // effect at all.
    ExpectStats(Read(plant), Alone(kind.type, kind.code, levels.back()));

    Apply(effect, plant, 0);
    ExpectStats(Read(plant), untouched);

    Apply(effect, plant, 7);
    // The interface pointer is cast to the component that implements it, since Destroy works on
    // components. Level 7 is applied first so that there is something to give back, and the step
    // lets the destruction run.
    Destroy(dynamic_cast<Component*>(effect));
    Step();
    ExpectStats(Read(plant), untouched);
  }
}

TEST_F(BondEffectsTest, AddingClassesReplaceTheirAmountInsteadOfStacking) {
  GameObject* p = MakePlant();
  IBondEffect* group = AddEffect(p, "BondQg");
  // Going from 2 to 4 must give 100 + 60 and not 120 + 60, the second 4 must change nothing, and
  // level 1 must return to the plain 100.
  const std::pair<int, int> attackAfter[] = {{2, 120}, {4, 160}, {4, 160}, {1, 100}};
  for (const auto& [level, attack] : attackAfter) {
    Apply(group, p, level);
    EXPECT_EQ(p->GetComponent<Plantsx>()->attackPower, attack) << "level " << level;
  }

  IBondEffect* tracking = AddEffect(p, "BondZz");
  Apply(tracking, p, 3);
  // The same level again takes the first amount off before adding it anew, so the rate stays at
  // 0.35; the log line checked below comes from that removal.
  Apply(tracking, p, 3);
  EXPECT_NEAR(p->GetComponent<Plantsx>()->criticalRate, 0.35f, 1e-6f);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Removed bond effect: 追踪 (Level: 3) from plant: Plant"));
}

TEST_F(BondEffectsTest, MeatShieldKeepsTheShareOfHealthLeft) {
  GameObject* p = MakePlant();
  auto* health = p->GetComponent<PlantHealth>();
  health->TakeDamage(150);  // half of 300 left
  IBondEffect* shield = AddEffect(p, "BondRd");
  // Level 3 adds 2000 to the maximum of 300. Half was left, so half of 2300, 1150, is left now;
  // the drop to level 2 keeps the half again, with 650 of 1300.
  Apply(shield, p, 3);
  EXPECT_EQ(p->GetComponent<Plantsx>()->health, 2300);
  EXPECT_EQ(health->maxHealth, 2300);
  EXPECT_EQ(health->currentHealth, 1150);
  Apply(shield, p, 2);
  EXPECT_EQ(p->GetComponent<Plantsx>()->health, 1300);
  EXPECT_EQ(health->maxHealth, 1300);
  EXPECT_EQ(health->currentHealth, 650);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Applying bond effect: 肉盾 (Level: 2) to plant: Plant"));
}

// A plant bought or merged this frame gets its bonds before its health has started: no maximum yet.
TEST_F(BondEffectsTest, MeatShieldOnAPlantWhoseHealthHasNotStarted) {
  GameObject* p = MakePlant("1001", "Plant", false);
  auto* health = p->GetComponent<PlantHealth>();
  // With no maximum yet there is no share to keep, so the plant gets full health. The step that
  // follows lets the health start, which must neither add the bonus again nor reset it.
  Apply(AddEffect(p, "BondRd"), p, 2);
  EXPECT_EQ(health->maxHealth, 1300);
  EXPECT_EQ(health->currentHealth, 1300);
  Step();
  EXPECT_EQ(health->maxHealth, 1300);
  EXPECT_EQ(health->currentHealth, 1300);

  // A share of 40 out of 0 cannot be worked out, so the new maximum is given in full and the
  // leftover 40 does not count.
  health->maxHealth = 0;  // as unset, with hit points left over
  health->currentHealth = 40;
  health->UpdateMaxHealth(500);
  EXPECT_EQ(health->maxHealth, 500);
  EXPECT_EQ(health->currentHealth, 500);
}

TEST_F(BondEffectsTest, SpikeGivesEveryPlantPenetrationButOnlyTheGroundThornAttack) {
  struct Case {
    const char* code;
    const char* plantname;
    int level;
    float probability;
    int attack;
  };
  // The full chance at level 1 needs both code 5001 and the name Cattail_3: Cattail_2 and the same
  // name under code 4001 get the ordinary 0.7 at level 3. The attack bonus goes by code 2003,
  // whatever the star in the name.
  const Case cases[] = {{"2003", "Dc_1", 5, 1.0f, 140},      {"1001", "Wd_1", 5, 1.0f, 100},      {"1001", "Wd_1", 1, 0.5f, 100},
                        {"5001", "Cattail_3", 1, 1.0f, 100}, {"5001", "Cattail_2", 3, 0.7f, 100}, {"2003", "Dc_3", 1, 0.5f, 110},
                        {"4001", "Cattail_3", 3, 0.7f, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plantname) + " level " + std::to_string(c.level));
    GameObject* p = MakePlant(c.code, c.plantname);
    Apply(AddEffect(p, "BondJc"), p, c.level);
    EXPECT_TRUE(p->GetComponent<PlantAttack>()->canPenetrate);
    EXPECT_FLOAT_EQ(p->GetComponent<PlantAttack>()->penetrationProbability, c.probability);
    EXPECT_EQ(p->GetComponent<Plantsx>()->attackPower, c.attack);
  }
}

TEST_F(BondEffectsTest, CornDependsOnThePlantKindAndStar) {
  struct Case {
    const char* code;
    const char* plantname;
    float probability[2];  // level 1, level 2 and more
    int threshold[2];
  };
  // Code 2001 doubles its chance from level 2. For code 5003 the threshold falls with the number
  // at the end of the name, and by ten more above level 1, as in 40 to 30 or 11 to 1; another name
  // or another code gets 0.
  const Case cases[] = {{"2001", "Ymtsq_1", {0.25f, 0.5f}, {0, 0}},    {"5003", "Ymjnp_1", {0.25f, 0.25f}, {40, 30}},
                        {"5003", "Ymjnp_2", {0.25f, 0.25f}, {30, 20}}, {"5003", "Ymjnp_3", {0.25f, 0.25f}, {11, 1}},
                        {"5003", "Other", {0.25f, 0.25f}, {0, 0}},     {"1001", "Ymjnp_1", {0.25f, 0.25f}, {0, 0}}};
  for (const Case& c : cases) {
    for (const int level : {1, 6}) {
      SCOPED_TRACE(std::string(c.code) + " " + c.plantname + " level " + std::to_string(level));
      GameObject* p = MakePlant(c.code, c.plantname);
      Apply(AddEffect(p, "BondYm"), p, level);
      // The comparison serves as the index: level 1 reads entry 0 and level 6 reads entry 1.
      EXPECT_FLOAT_EQ(p->GetComponent<PlantAttack>()->alternativeProjectileProbability, c.probability[level > 1]);
      EXPECT_EQ(p->GetComponent<PlantAttack>()->attackThreshold, c.threshold[level > 1]);
    }
  }
}

TEST_F(BondEffectsTest, PitcherAtLevelOneFiresOneProjectileWithoutExtras) {
  GameObject* p = MakePlant();
  auto* attack = p->GetComponent<PlantAttack>();
  // Values set by hand before the effect exists, to show that level 1 writes its own values and
  // does not merely leave the fields alone.
  attack->hasExtraProjectiles = true;  // as an earlier source left it
  attack->projectilesPerAttack = 3;
  Apply(AddEffect(p, "BondTs"), p, 1);
  EXPECT_FALSE(attack->hasExtraProjectiles);
  EXPECT_EQ(attack->projectilesPerAttack, 1);
  EXPECT_FLOAT_EQ(attack->extraProjectileProbability, 0.0f);
}

TEST_F(BondEffectsTest, ShooterLogsItsDamageIncreaseAndWarnsOnlyWhenNeverSet) {
  GameObject* p = MakePlant();
  IBondEffect* shooter = AddEffect(p, "BondSs");
  // Level 0 on an effect that never had a level is the one case that warns. Once level 2 has been
  // applied, a later 0 means giving back, and stays silent.
  Apply(shooter, p, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Bond level is not set."));
  Apply(shooter, p, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Applying bond effect: 射手 (Level: 2) to plant: Plant"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Plant Plant increase damage by distance: Plant (PlantAttack), Damage Increase Per Unit: 5%"));
  log.Clear();
  Apply(shooter, p, 0);  // the bond left the board: given back, not "not set"
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_FLOAT_EQ(p->GetComponent<PlantAttack>()->damageIncreasePerUnit, 0.0f);
}

// A plant missing what an effect writes keeps everything it has, and nothing crashes, also when the
// effect goes.
TEST_F(BondEffectsTest, MissingComponentsAreLeftAlone) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.type);
    GameObject* bare = Make("Bare");
    IBondEffect* onBare = AddEffect(bare, kind.type);
    // These calls carry no expectation of their own; the test passes if none of them crashes, with
    // no plant at all or with a plant that has neither attributes nor attack.
    Apply(onBare, nullptr, 5);
    Apply(onBare, bare, 5);
    Apply(onBare, bare, 0);

    GameObject* attributesOnly = Make("AttributesOnly");
    Add<Plantsx>(attributesOnly)->plantCode = kind.code;
    GameObject* attackOnly = Make("AttackOnly");
    Add<PlantAttack>(attackOnly);
    for (GameObject* p : {attributesOnly, attackOnly}) {
      const Stats before = Read(p);
      // Other classes may still write to the one component they find, so only the two that need
      // both are expected to leave every statistic as it was.
      Apply(AddEffect(p, kind.type), p, 5);
      // The spike and corn bonds need both the attributes and the attack controller.
      if (kind.type == std::string("BondJc") || kind.type == std::string("BondYm")) ExpectStats(Read(p), before);
    }
    // The effects are destroyed while level 5 is still applied on two of the three plants, so
    // their clean-up also has to cope with the missing components.
    for (GameObject* p : {bare, attributesOnly, attackOnly}) Destroy(p->GetComponent(kind.type));
    Step();
  }
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "PlantAttack component not found on plant: AttributesOnly"));
}

// An emblem brings its bond: the effect is attached by its type name at level 1, and taking the emblem
// away leaves the plant as it was.
TEST_F(BondEffectsTest, AnEmblemBondComesAndGoesWithoutTrace) {
  auto* registry = Add<Jbuimanager>(Make("Registry"));
  // The registry links each bond's name to the type name of its effect, which is how AddBond can
  // attach the right component to the plant.
  for (const auto& [code, effect] : {std::pair{"群攻", "BondQg"}, std::pair{"尖刺", "BondJc"}, std::pair{"投手", "BondTs"}}) {
    BondInfo info;
    info.name = code;
    info.effectType = effect;
    registry->bondInfos.insert_or_assign(code, info);
  }
  GameObject* p = MakePlant("2003");
  const Stats untouched = Read(p);
  auto* attributes = p->GetComponent<Plantsx>();
  for (const char* bond : {"群攻", "尖刺", "投手"}) attributes->AddBond(bond);
  EXPECT_EQ(attributes->attackPower, 110);  // the spike's 10; the group attack gives nothing at level 1
  EXPECT_TRUE(p->GetComponent<PlantAttack>()->canPenetrate);
  for (const char* bond : {"群攻", "尖刺", "投手"}) attributes->RemoveBond(bond);
  // Removed components go on the next tick, so the absence of the effect and the restored
  // statistics are checked after it.
  Step();
  EXPECT_EQ(p->GetComponent("BondJc"), nullptr);
  ExpectStats(Read(p), untouched);
}

TEST_F(BondEffectsTest, GuardBondsStackAndTakeNeverMoreThanAHitLessOne) {
  GameObject* p = MakePlant("3005");
  auto* health = p->GetComponent<PlantHealth>();
  IBondEffect* guard = AddEffect(p, "BondHw");
  IBondEffect* support = AddEffect(p, "BondFz");
  struct Case {
    int guardLevel;
    int supportLevel;
    int hit;
    int lost;
  };
  // For example, both bonds at level 2 take 40 off a hit of 50 and leave 10, while at levels 3 and
  // 2 a hit of 40 would come to 0 and is raised to 1.
  const Case cases[] = {
      {0, 0, 25, 25}, {1, 1, 25, 25},                 // below level 2 nothing is taken off
      {2, 0, 25, 5},  {2, 0, 21, 1},  {2, 0, 20, 1},  // a hit the reduction swallows still takes 1
      {2, 0, 3, 1},   {2, 0, 0, 0},                   // and no hit is no damage
      {2, 2, 50, 10}, {3, 2, 40, 1},                  // the two bonds add up
      {0, 2, 50, 30}, {0, 0, 50, 50},                 // each one given back as its level drops
  };
  // The same two effects serve all rows, so each row also tests the change from the levels before
  // it.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.guardLevel) + "/" + std::to_string(c.supportLevel) + " hit " + std::to_string(c.hit));
    Apply(guard, p, c.guardLevel);
    Apply(support, p, c.supportLevel);
    // Health is filled up before each hit, so the loss measured belongs to this row alone.
    health->currentHealth = health->maxHealth;
    health->TakeDamage(c.hit);
    EXPECT_EQ(health->maxHealth - health->currentHealth, c.lost);
  }
}

TEST_F(BondEffectsTest, FighterHealsItsShareOfAttackPowerWithEachAttackUpToTheMaximum) {
  GameObject* p = MakePlant("2003");
  auto* health = p->GetComponent<PlantHealth>();
  IBondEffect* fighter = AddEffect(p, "BondGdz");
  struct Case {
    int level;
    int healed;  // from 100 health down, with the plant's attack 100 plus the bond's
  };
  // The heal is the attack power with the bond, times the life steal: 120 × 0.2 = 24, 130 × 0.3 =
  // 39 and 150 × 0.5 = 75. Going back to level 3 and then to 0 shows that both factors fall again.
  for (const Case c : {Case{1, 0}, Case{2, 24}, Case{4, 39}, Case{6, 75}, Case{3, 24}, Case{0, 0}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Apply(fighter, p, c.level);
    health->currentHealth = 100;
    // Called directly to complete an attack without playing the animation; the heal is there as
    // soon as the call returns.
    p->GetComponent<PlantAttack>()->OnShootAnimationComplete();
    EXPECT_EQ(health->currentHealth - 100, c.healed);
  }
  Apply(fighter, p, 6);
  // Level 6 would heal 75, but only 10 are missing.
  health->currentHealth = health->maxHealth - 10;
  p->GetComponent<PlantAttack>()->OnShootAnimationComplete();
  EXPECT_EQ(health->currentHealth, health->maxHealth) << "healing stops at the maximum";
}

TEST_F(BondEffectsTest, PumpkinShieldTakesHitsFirstAndIsRenewedAtTheLevelsInterval) {
  GameObject* p = MakePlant("1002");
  auto* health = p->GetComponent<PlantHealth>();
  // The concrete class is needed for its shield and its renewal clock, which the effect interface
  // is not used for here.
  auto* bark = dynamic_cast<BondRp*>(AddEffect(p, "BondRp"));
  Apply(bark, p, 2);
  PumpkinShield* shield = bark->shield();
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(shield->transform()->parent(), p->transform()) << "worn by the plant";
  // The first hit of 400 leaves the shield 100. Of the next 150 it takes those 100 and breaks, and
  // the other 50 reach the plant.
  health->TakeDamage(kShieldHealth - 100);
  EXPECT_EQ(health->currentHealth, health->maxHealth) << "the shield holds the hit";
  health->TakeDamage(150);
  EXPECT_EQ(health->maxHealth - health->currentHealth, 50) << "what the shield cannot hold reaches the plant";
  EXPECT_TRUE(shield->broken());
  EXPECT_FALSE(shield->look->enabled()) << "a broken shield is not shown";

  struct Case {
    int level;
    float interval;
  };
  for (const Case c : {Case{2, 60.0f}, Case{3, 40.0f}, Case{5, 40.0f}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Apply(bark, p, c.level);
    ASSERT_EQ(bark->shield(), shield) << "a level change keeps the shield";
    // Breaks the shield by hand and starts the clock from zero, so each case measures one full
    // interval whatever time went by before.
    shield->currentHealth = 0;
    bark->sinceRenewal = 0.0f;
    // Looks one second before the interval ends and then half a second after it, so at level 2 the
    // renewal must fall between 59 and 60.5 seconds.
    AdvanceSeconds(c.interval - 1.0f);
    EXPECT_TRUE(shield->broken()) << "not yet renewed";
    AdvanceSeconds(1.5f);
    EXPECT_EQ(shield->currentHealth, kShieldHealth) << "renewed whole";
    EXPECT_TRUE(shield->look->enabled());
  }
  // The effect lets go of the shield at once and the next hit reaches the plant in full, although
  // the object itself is looked for only after a step.
  Apply(bark, p, 1);
  EXPECT_EQ(bark->shield(), nullptr);
  const int before = health->currentHealth;
  health->TakeDamage(30);
  EXPECT_EQ(before - health->currentHealth, 30) << "the shield left with the level, in the same frame";
  Step();
  EXPECT_EQ(p->GetComponentInChildren<PumpkinShield>(), nullptr);
}

}  // namespace
}  // namespace fr::test
