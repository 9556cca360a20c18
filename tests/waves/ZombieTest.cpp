/*
 * Puts one live zombie through damage, armour, status effects and death, and reads back the state
 * each leaves. Hits go in through ZombieHealth, where armour takes them first and the remaining
 * health decides on lost parts, bleeding and death. Effects go in through Zombie::ApplyEffect,
 * which sets its flag at once, while speed and tint follow in the next frame, so tests step before
 * they read those. Leaving the wave (OnDestroyed) and being killed (RunStatistics) are reported
 * separately.
 */
#include <gtest/gtest.h>

#include <limits>

#include "shared/RunStatistics.h"
#include "waves/WavesFixture.h"
#include "waves/ZombieArmor.h"

namespace fr::test {
namespace {

class ZombieTest : public WavesFixture {
 protected:
  // The base must run first: it defines the layers and tags that the template looks up by name.
  // The template goes once it is copied, so one zombie is left, and the step lets that copy start
  // with its full health.
  void SetUp() override {
    WavesFixture::SetUp();
    GameObject* t = ZombieTemplate();
    zombieObject = Instantiate(t, Vector3{0, 0}, 0.0f);
    Destroy(t);
    zombie = zombieObject->GetComponent<Zombie>();
    health = zombieObject->GetComponent<ZombieHealth>();
    Step();
  }
  Color Tint() { return zombieObject->transform()->Find("Upper")->gameObject()->GetComponent<SpriteRenderer>()->color; }
  GameObject* zombieObject = nullptr;
  Zombie* zombie = nullptr;
  ZombieHealth* health = nullptr;
};

TEST_F(ZombieTest, ThresholdsShedArmHeadAndStartDeathAsTheyAreReached) {
  EXPECT_EQ(health->currentHealth, 300);
  health->TakeDamage(101);  // 199: above 66 % (198)
  EXPECT_FALSE(health->hasProcessed170Health);
  health->TakeDamage(1);  // 198: exactly at the threshold sheds the arm
  EXPECT_TRUE(health->hasProcessed170Health);
  health->TakeDamage(99);  // 99: the head goes and the zombie is out of the wave
  EXPECT_TRUE(health->hasProcessed70Health);
  EXPECT_FALSE(health->isDead);
  EXPECT_EQ(health->bleedAmount(), 2);
  // 300 x 0.33 x 0.025 is 2.475, cut to 2 a tick. From 99, 37 ticks leave 25 and the 38th leaves
  // 23, the first value not above 24.
  AdvanceSeconds(3.8);  // bleeding 2 every 0.1 s reaches 24 (8 %)
  EXPECT_TRUE(health->isDead);
}

TEST_F(ZombieTest, AWeakHeadlessZombieStillBleedsToDeath) {
  health->initialHealth = 50;
  health->Start();                      // recompute the thresholds for the smaller health
  EXPECT_EQ(health->bleedAmount(), 1);  // 50 x 0.33 x 0.025 would be 0
  // 50 - 34 leaves 16, under 33 % of 50 (16.5), so one hit passes both the arm and the head
  // threshold. At 1 every 0.1 s it takes 12 ticks to reach 4 (8 %), within the 1.5 s.
  health->TakeDamage(34);
  AdvanceSeconds(1.5);
  EXPECT_TRUE(health->isDead);
}

TEST_F(ZombieTest, DieRunsItsEffectsOnceAndAFlashEndsAfterATenthOfASecond) {
  int left = 0;
  health->OnDestroyed().Subscribe([&] { ++left; });
  health->Die();
  health->Die();
  EXPECT_EQ(left, 1);
  EXPECT_EQ(RunStatistics::Current().zombiesKilled, 1) << "one death, however often Die runs";
  auto* upper = zombieObject->transform()->Find("Upper")->gameObject()->GetComponent<SpriteRenderer>();
  health->TakeDamage(1);
  // The flash brightens the material's colour, while effects tint the renderer's own, so the two
  // are kept apart.
  EXPECT_FLOAT_EQ(upper->material().color.r, 1.2f);
  AdvanceSeconds(0.12);
  EXPECT_FLOAT_EQ(upper->material().color.r, 1.0f);
  health->currentHealth = std::numeric_limits<int>::min() + 5;
  health->TakeDamage(100);  // saturates instead of wrapping round to a large health
  EXPECT_EQ(health->currentHealth, std::numeric_limits<int>::min());
  health->currentHealth = 5;
  health->TakeDamage(std::numeric_limits<int>::min());  // a hit saturated from a huge negative multiplier heals
  EXPECT_EQ(health->currentHealth, std::numeric_limits<int>::max());
}

TEST_F(ZombieTest, ArmourTakesHitsUntilItBreaksThenTheBreakingHitReachesTheBody) {
  GameObject* hat = Make("铁桶", zombieObject);
  const Sprite drawn, medium;
  auto* renderer = Add<SpriteRenderer>(hat);
  renderer->sprite = &drawn;
  auto* armour = Add<ZombieArmor>(hat);
  armour->maxDurability = 100;
  armour->mediumHealthSprite = &medium;
  health->headArmor.Reset(armour);
  Step();
  EXPECT_EQ(renderer->sprite, &drawn) << "no full-health sprite: the one drawn stays";
  health->TakeDamage(40);
  EXPECT_EQ(renderer->sprite, &medium);  // 0.6
  health->TakeDamage(40);
  EXPECT_EQ(renderer->sprite, &medium) << "no low sprite: the medium one stays at 0.2";
  EXPECT_EQ(health->currentHealth, 300);
  // 20 of the 100 durability is left. The hit is not split: the body loses 40, not just the 20
  // that the armour could not absorb.
  health->TakeDamage(40);  // breaks: the whole 40 reaches the body
  EXPECT_EQ(health->currentHealth, 260);
  Step();
  EXPECT_FALSE(health->headArmor);
}

// Speed and tint are decided separately: a freeze or butter stops the zombie even while it is
// slowed, and the blue tint stays as long as the slow does.
TEST_F(ZombieTest, EffectsSetSpeedAndTintInTheirOrder) {
  zombie->ApplyEffect(ZombieEffect::Freeze, 4);
  zombie->ApplyEffect(ZombieEffect::Slow, 8);
  Step();
  EXPECT_EQ(zombie->currentSpeed, 0.0f);
  EXPECT_EQ(Tint(), (Color{0.5f, 0.7f, 1, 1}));
  AdvanceSeconds(4.1);  // the freeze ends; the slow goes on
  EXPECT_FLOAT_EQ(zombie->currentSpeed, 0.5f);
  EXPECT_FALSE(zombie->isFrozen);
  zombie->ApplyEffect(ZombieEffect::Butter, 2);
  Step();
  EXPECT_EQ(zombie->currentSpeed, 0.0f);  // butter wins the speed, slow keeps its tint
  EXPECT_EQ(Tint(), (Color{0.5f, 0.7f, 1, 1}));
  EXPECT_TRUE(zombie->butterObject->activeSelf());
  zombie->isImmuneToFreeze = true;
  zombie->ApplyEffect(ZombieEffect::Freeze, 4);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Zombie is immune to Freeze effect."));
}

// Tries all 36 pairs of immunity and effect; an effect must fail only where the two match.
TEST_F(ZombieTest, EachImmunityRefusesOnlyItsOwnEffect) {
  struct Row {
    ZombieEffect effect;
    bool Zombie::*immunity;
    bool Zombie::*state;  // what the effect sets when it takes
  };
  const Row rows[] = {
      {ZombieEffect::Butter, &Zombie::isImmuneToButter, &Zombie::isButtered},
      {ZombieEffect::Freeze, &Zombie::isImmuneToFreeze, &Zombie::isFrozen},
      {ZombieEffect::Slow, &Zombie::isImmuneToSlow, &Zombie::isSlowed},
      {ZombieEffect::Charm, &Zombie::isImmuneToCharm, &Zombie::isCharming},
      {ZombieEffect::Nauseous, &Zombie::isImmuneToNauseous, &Zombie::isNauseous},
      {ZombieEffect::Launch, &Zombie::isImmuneToLaunch, &Zombie::isLaunched},
  };
  GameObject* t = ZombieTemplate();
  for (const Row& immune : rows) {
    for (const Row& applied : rows) {
      GameObject* object = Instantiate(t, Vector3{0, 0}, 0.0f);
      Zombie* z = object->GetComponent<Zombie>();
      z->*immune.immunity = true;
      z->ApplyEffect(applied.effect, 1.0f);
      // Compares the addresses of table rows, which works because both loops take rows by
      // reference. No step comes before it, so ApplyEffect itself must set the flag.
      EXPECT_EQ(z->*applied.state, &immune != &applied)
          << "immune to " << EnumNames<ZombieEffect>::names[static_cast<std::size_t>(immune.effect)] << ", given "
          << EnumNames<ZombieEffect>::names[static_cast<std::size_t>(applied.effect)];
      Destroy(object);
    }
  }
  Destroy(t);
  Step();
}

TEST_F(ZombieTest, AnEffectRunningOutRestoresTheTintAndItsOverlay) {
  const Color white{1, 1, 1, 1};
  const Color blue{0.5f, 0.7f, 1, 1};
  struct Case {
    ZombieEffect effect;
    Color tint;
    const char* overlay;  // shown while it lasts
  };
  for (const Case& c :
       {Case{ZombieEffect::Slow, blue, nullptr}, Case{ZombieEffect::Freeze, blue, "Ice"}, Case{ZombieEffect::Butter, white, "Butter"}}) {
    const char* name = EnumNames<ZombieEffect>::names[static_cast<std::size_t>(c.effect)];
    zombie->ApplyEffect(c.effect, 1.0f);
    Step();
    EXPECT_EQ(Tint(), c.tint) << name;
    if (c.overlay) {
      EXPECT_TRUE(zombieObject->transform()->Find(c.overlay)->gameObject()->activeSelf()) << name;
    }
    AdvanceSeconds(1.1);
    EXPECT_EQ(Tint(), white) << name;
    EXPECT_EQ(zombie->currentSpeed, 1.0f) << name;
    EXPECT_FALSE(zombie->butterObject->activeSelf()) << name;
    EXPECT_FALSE(zombie->iceObject->activeSelf()) << name;
  }
}

// The tint must reach renderers added after the effect began, so it cannot rest on a list made
// when the slow was applied. At 1.1 s the butter has ended; by 3.1 s the slow has too.
TEST_F(ZombieTest, ButterShowsWhileSlowedAndPartsAddedLaterTakeTheTint) {
  zombie->ApplyEffect(ZombieEffect::Slow, 3.0f);
  zombie->ApplyEffect(ZombieEffect::Butter, 1.0f);
  Step();
  EXPECT_TRUE(zombie->butterObject->activeSelf());
  EXPECT_EQ(Tint(), (Color{0.5f, 0.7f, 1, 1}));
  GameObject* cap = Make("Cap", zombieObject);
  auto* capRenderer = Add<SpriteRenderer>(cap);
  Step();
  EXPECT_EQ(capRenderer->color, (Color{0.5f, 0.7f, 1, 1})) << "a part that came during the slow";
  AdvanceSeconds(1.1);
  EXPECT_FALSE(zombie->butterObject->activeSelf()) << "the butter ran out, the slow goes on";
  EXPECT_EQ(Tint(), (Color{0.5f, 0.7f, 1, 1}));
  AdvanceSeconds(2.0);
  EXPECT_EQ(Tint(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(capRenderer->color, (Color{1, 1, 1, 1}));
}

// The move takes y from Row2 (1) but keeps the zombie's own x, not the row's 9, and draws it one
// above the row's order of 7. The duration of 0 passed in does not cut the nausea short.
TEST_F(ZombieTest, NauseaStopsTheZombieThenMovesItToANeighbouringRow) {
  GameObject* row1 = Make("Row1");
  row1->transform()->SetPosition({9, 2});
  Add<SpriteRenderer>(row1);
  GameObject* row2 = Make("Row2");
  row2->transform()->SetPosition({9, 1});
  Add<SpriteRenderer>(row2)->SetSortingOrder(7);
  zombie->pos_row = 1;
  zombieObject->transform()->SetPosition({3, 2});
  zombie->ApplyEffect(ZombieEffect::Nauseous, 0);
  zombie->ApplyEffect(ZombieEffect::Nauseous, 0);  // already nauseous: nothing
  Step();
  EXPECT_EQ(zombie->currentSpeed, 0.0f);
  EXPECT_TRUE(zombie->exObject->activeSelf());
  AdvanceSeconds(2.2);
  EXPECT_EQ(zombie->pos_row, 2);  // row 1 always goes to row 2
  EXPECT_NEAR(zombieObject->transform()->position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(zombieObject->transform()->position().x, 3.0f, 1e-4f);
  EXPECT_EQ(zombie->spriteRenderer->sortingOrder(), 8);
  EXPECT_FALSE(zombie->isNauseous);
}

TEST_F(ZombieTest, ACharmedZombieIsMirroredRetaggedAndOutOfTheWave) {
  int left = 0;
  health->OnDestroyed().Subscribe([&] { ++left; });
  zombie->ApplyEffect(ZombieEffect::Charm, 0);
  Step(3);
  // The report repeats, so a listener to OnDestroyed must bear being called many times for one
  // zombie.
  EXPECT_GE(left, 3);  // every frame while charmed
  EXPECT_TRUE(zombieObject->CompareTag("Plant"));
  EXPECT_EQ(zombieObject->layer(), LayerMask::NameToLayer("Plant"));
  EXPECT_LT(zombieObject->transform()->localScale().x, 0.0f);
  EXPECT_EQ(Tint(), (Color{1, 0, 1, 1}));
  EXPECT_EQ(RunStatistics::Current().zombiesKilled, 0) << "out of the wave, but not killed";
}

// A baseSpeed of 0 asks for a random one from 1 to 2 when the zombie starts; the fixture's set
// speed of 1 is kept.
TEST_F(ZombieTest, ARandomSpeedOnlyWhenTheTemplateHasNone) {
  GameObject* t = ZombieTemplate();
  t->GetComponent<Zombie>()->baseSpeed = 0.0f;
  GameObject* a = Instantiate(t);
  Step();
  const float speed = a->GetComponent<Zombie>()->baseSpeed;
  EXPECT_GE(speed, 1.0f);
  EXPECT_LE(speed, 2.0f);
  EXPECT_EQ(zombie->baseSpeed, 1.0f);
}

TEST_F(ZombieTest, LootDropsOneChosenEntryAndNeverRightOfTheEdge) {
  GameObject* coin = Make("Coin");
  coin->SetActive(false);
  health->dropItems.push_back(DropItem{Ref<GameObject>(coin), 5.0f, 2, 2});
  // One entry leaves no choice of what drops, and the two 2s fix the count. The zombie then dies
  // at x = 9, past the 7.5 edge, so the coins must be pulled back.
  zombieObject->transform()->SetPosition({9, 0});
  health->Die();
  int drops = 0;
  for (GameObject* o : scene().allObjects()) {
    if (o->name == "Coin(Clone)") {
      ++drops;
      EXPECT_LE(o->transform()->position().x, 7.5f);
    }
  }
  EXPECT_EQ(drops, 2);
}

TEST_F(ZombieTest, TheDeathZoneEndsAZombieAtOnce) {
  GameObject* zone = Make("DeathZone");
  zone->tag = "DeathZone";
  Add<BoxCollider2D>(zone)->isTrigger = true;
  // zombieObject would dangle once the zombie is destroyed; a Ref turns false instead. Neither
  // object is moved from the origin, so the triggers overlap from the start, and frames of one
  // fixed step each give physics its turn.
  Ref<GameObject> ref(zombieObject);
  Step(3, Clock::kFixedDeltaTime);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace fr::test
