#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "bonds/effects/BondYm.h"
#include "plants/Plant.h"
#include "plants/PlantAttack.h"
#include "plants/PlantHealth.h"
#include "plants/Plantsx.h"
#include "plants/Projectile.h"
#include "platform/audio/Audio.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Selectable.h"
#include "shared/RunStatistics.h"
#include "support/EngineFixture.h"
#include "waves/Zombie.h"
#include "waves/ZombieArmor.h"
#include "waves/ZombieHealth.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

// The shipped plant and zombie templates on the real board: a plant in row 3 against zombies that
// stand where its shots must reach them.
class PlantContentTest : public EngineFixture {
 protected:
  void SetUp() override {
    Restart(FIVEROWS_CONTENT_DIR);
    ASSERT_TRUE(engine().LoadSceneNow("Battle"));
    GameObject::Find("/ZombieSpawner")->SetActive(false);  // no waves: only the zombies placed here
  }

  Plantsx* PlacePlant(const std::string& code, const std::string& cell) {
    Transform* position = GameObject::Find("/Field/Field " + cell)->transform();
    GameObject* plant = Instantiate(engine().content().Template("plants/" + code), position);
    plant->transform()->SetLocalPosition({0, 0, 0});
    // Templates are born on the bench; on the lawn a plant is drawn in its row, as the board puts it.
    const int row = position->GetComponent<Renderer>()->sortingLayerIndex();
    for (Renderer* r : plant->GetComponentsInChildren<Renderer>(true)) r->SetSortingLayerIndex(row);
    plant->GetComponent<Plant>()->Find();
    plant->GetComponent<Plant>()->InitForPlace();
    return plant->GetComponent<Plantsx>();
  }

  static float RowY(int row) { return GameObject::Find("/Field/Field " + std::to_string(row) + "-1")->transform()->position().y; }

  // A zombie that keeps its place, so only the plant's reach decides whether it is hit.
  Zombie* PlaceZombie(int row, float x) { return PlaceZombieAt(row, Vector2{x, RowY(row)}); }

  Zombie* PlaceZombieAt(int row, Vector2 at) {
    GameObject* z = Instantiate(engine().content().Template("zombies/NormalZombie"), Vector3{at.x, at.y, 0}, 0.0f);
    auto* zombie = z->GetComponent<Zombie>();
    zombie->pos_row = row;
    zombie->baseSpeed = zombie->currentSpeed = 0.0001f;
    z->GetComponent<ZombieHealth>()->initialHealth = 100000;
    return zombie;
  }

  static int Lost(Zombie* z) { return 100000 - z->GetComponent<ZombieHealth>()->currentHealth; }
};

TEST_F(PlantContentTest, EveryAttackingKindHitsAZombieInItsRow) {
  struct Case {
    const char* code;
    float zombieX;  // within the kind's reach
    int minimumDamage;
  };
  const Case cases[] = {{"1001_1", 2.0f, 20}, {"1001_3", 2.0f, 80},  {"1003_2", -4.0f, 40}, {"1005_1", 2.0f, 40},  {"2001_1", 2.0f, 20},
                        {"2002_1", 2.0f, 20}, {"3001_1", 2.0f, 26},  {"3002_1", 2.0f, 52},  {"4001_1", 2.0f, 30},  {"4002_1", 2.0f, 60},
                        {"5001_1", 2.0f, 30}, {"2003_1", -5.6f, 20}, {"4004_1", -1.5f, 60}, {"5002_1", -4.6f, 80}, {"5003_1", 2.0f, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SetUp();
    PlacePlant(c.code, "3-1");
    Zombie* zombie = PlaceZombie(3, c.zombieX);
    AdvanceSeconds(5.0);
    EXPECT_GE(Lost(zombie), c.minimumDamage);
  }
}

// The starfruit shoots along five lines: ahead, the two forward diagonals and the two backward ones. A
// zombie on each line is hit; one straight above, between the lines, is not.
TEST_F(PlantContentTest, TheStarfruitHitsAlongItsFiveLinesOnly) {
  Plantsx* star = PlacePlant("4001_1", "3-5");
  const Vector2 origin = star->transform()->Find("FirePoint")->position();
  const float lift = 0.25f;  // a zombie's body stands this far above its feet
  auto onLine = [&](int row, float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    return PlaceZombieAt(row, origin + Vector2{std::cos(rad), std::sin(rad)} * 3.0f - Vector2{0.0f, lift});
  };
  const std::pair<float, Zombie*> struck[] = {{0.0f, onLine(3, 0.0f)},
                                              {45.0f, onLine(1, 45.0f)},
                                              {-45.0f, onLine(5, -45.0f)},
                                              {135.0f, onLine(1, 135.0f)},
                                              {-135.0f, onLine(5, -135.0f)}};
  Zombie* between = onLine(1, 90.0f);
  AdvanceSeconds(4.0);
  for (const auto& [angle, zombie] : struck) {
    SCOPED_TRACE(angle);
    EXPECT_GE(Lost(zombie), 30);
  }
  EXPECT_EQ(Lost(between), 0);
}

// The cattail's spikes leave along its row and turn to a zombie anywhere on the lawn, behind it or rows away.
TEST_F(PlantContentTest, TheCattailsSpikesFindZombiesOffItsRow) {
  struct Case {
    const char* where;
    int row;
    float x;
  };
  const Case cases[] = {{"two rows up, behind", 1, -6.0f}, {"two rows down, ahead", 5, 2.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    SetUp();
    PlacePlant("5001_1", "3-5");
    Zombie* zombie = PlaceZombie(c.row, c.x);
    AdvanceSeconds(5.0);
    EXPECT_GE(Lost(zombie), 60) << "both spikes of an attack";
  }
}

// Half the cactus's spikes fly on through the zombie they hit.
TEST_F(PlantContentTest, CactusSpikesPierce) {
  PlacePlant("3001_1", "3-1");
  PlaceZombie(3, 0.0f);
  Zombie* behind = PlaceZombie(3, 2.0f);
  AdvanceSeconds(10.0);
  EXPECT_GT(Lost(behind), 0);
}

// A zombie that bites the garlic leaves its row for the next one.
TEST_F(PlantContentTest, TheGarlicSendsItsEaterToAnotherRow) {
  ZombieSpawner* spawner = ZombieSpawner::Instance();
  ASSERT_NE(spawner, nullptr);
  spawner->SetEnabled(false);
  spawner->gameObject()->SetActive(true);  // its rows, without its waves
  Plantsx* garlic = PlacePlant("3005_1", "3-5");
  Zombie* zombie = PlaceZombie(3, garlic->transform()->position().x + 1.5f);
  zombie->baseSpeed = zombie->currentSpeed = 1.0f;
  AdvanceSeconds(10.0);
  EXPECT_LT(garlic->GetComponent<PlantHealth>()->currentHealth, 1200);
  EXPECT_TRUE(zombie->pos_row == 2 || zombie->pos_row == 4) << zombie->pos_row;
  EXPECT_GT(std::abs(zombie->transform()->position().y - RowY(3)), 1.0f);
}

TEST_F(PlantContentTest, ShotsKeepToTheirRowAndTheSporeToItsReach) {
  PlacePlant("1001_1", "3-1");
  PlacePlant("1003_1", "1-1");
  Zombie* otherRow = PlaceZombie(2, 2.0f);
  Zombie* farFromSpore = PlaceZombie(1, 3.0f);
  AdvanceSeconds(5.0);
  EXPECT_EQ(Lost(otherRow), 0);
  EXPECT_EQ(Lost(farFromSpore), 0);
}

TEST_F(PlantContentTest, TheFrozenPeaSlowsAndTheMelonSplashesTheNextRows) {
  PlacePlant("2002_1", "3-1");
  Zombie* slowed = PlaceZombie(3, 2.0f);
  AdvanceSeconds(4.0);
  EXPECT_TRUE(slowed->isSlowed || slowed->isFrozen);

  SetUp();
  PlacePlant("3002_1", "3-1");
  PlaceZombie(3, 2.0f);
  Zombie* beside = PlaceZombie(2, 2.0f);
  Zombie* twoAway = PlaceZombie(1, 2.0f);
  AdvanceSeconds(5.0);
  EXPECT_GE(Lost(beside), 26);  // half the melon's 52
  EXPECT_EQ(Lost(twoAway), 0);

  // The ice melon thrower's splash slows as well as hurts.
  SetUp();
  PlacePlant("4002_1", "3-1");
  Zombie* struck = PlaceZombie(3, 2.0f);
  Zombie* splashed = PlaceZombie(2, 2.0f);
  AdvanceSeconds(5.0);
  EXPECT_TRUE(struck->isSlowed);
  EXPECT_TRUE(splashed->isSlowed);
  EXPECT_GE(Lost(splashed), 30);  // half its 60
}

// The fume reaches five cells ahead and every zombie in them, and no further.
TEST_F(PlantContentTest, TheFumeShroomStrikesEveryZombieWithinFiveCells) {
  PlacePlant("4004_1", "3-1");
  Zombie* near = PlaceZombie(3, -4.0f);
  Zombie* far = PlaceZombie(3, -0.5f);
  Zombie* beyond = PlaceZombie(3, 1.2f);
  AdvanceSeconds(3.5);  // two attacks
  EXPECT_GE(Lost(near), 60);
  EXPECT_GE(Lost(far), 60);
  EXPECT_EQ(Lost(beyond), 0);
}

// The clover hurts nobody: its gust pushes every zombie of its row back and leaves the other rows alone.
TEST_F(PlantContentTest, TheCloverPushesItsWholeRowBack) {
  PlacePlant("4005_1", "3-1");
  Zombie* close = PlaceZombie(3, -3.0f);
  Zombie* away = PlaceZombie(3, 2.0f);
  Zombie* otherRow = PlaceZombie(2, -3.0f);
  AdvanceSeconds(10.5);  // the 8 s wait, the gust, its delay and the 1 s push
  EXPECT_NEAR(close->transform()->position().x, -3.0f + 1.5f, 0.05f);
  EXPECT_NEAR(away->transform()->position().x, 2.0f + 1.5f, 0.05f);
  EXPECT_NEAR(otherRow->transform()->position().x, -3.0f, 0.01f);
  EXPECT_EQ(Lost(close) + Lost(away), 0);
}

// Zombies walk over the ground thorn instead of eating it, and the spikes hurt them on the way.
TEST_F(PlantContentTest, ZombiesWalkOverTheGroundThornAndBleed) {
  Plantsx* spikes = PlacePlant("2003_1", "3-5");
  const float x = spikes->transform()->position().x;
  Zombie* zombie = PlaceZombie(3, x + 1.0f);
  zombie->baseSpeed = zombie->currentSpeed = 2.0f;
  AdvanceSeconds(8.0);
  EXPECT_LT(zombie->transform()->position().x, x - 1.0f) << "walked on past";
  EXPECT_GE(Lost(zombie), 20);
  EXPECT_EQ(spikes->GetComponent<PlantHealth>()->currentHealth, 300);
}

// The gloom mushroom strikes whatever is closest around it, behind it or in the next row, and not far off.
TEST_F(PlantContentTest, TheGloomShroomStrikesAroundItself) {
  Plantsx* gloom = PlacePlant("5002_1", "3-5");
  const Vector2 at = gloom->transform()->position();
  Zombie* behindAbove = PlaceZombieAt(2, at + Vector2{-1.0f, 1.25f});
  AdvanceSeconds(3.5);
  EXPECT_GE(Lost(behindAbove), 80);
  SetUp();
  gloom = PlacePlant("5002_1", "3-5");
  Zombie* far = PlaceZombie(3, gloom->transform()->position().x + 3.5f);
  AdvanceSeconds(3.5);
  EXPECT_EQ(Lost(far), 0);
}

// The corn cannon's special attack drops a cob on the thickest crowd: its blast hurts the whole crowd
// far beyond its line attacks, and spares a zombie standing alone. The corn bond keeps each star's charge.
TEST_F(PlantContentTest, TheCornCannonBlastsTheCrowdOnItsCharge) {
  Plantsx* cannon = PlacePlant("5003_1", "3-1");
  auto* attack = cannon->GetComponent<PlantAttack>();
  EXPECT_TRUE(attack->coun);
  const std::vector<Zombie*> crowd = {PlaceZombie(2, 0.0f), PlaceZombie(2, 0.8f), PlaceZombie(3, 0.4f)};
  Zombie* alone = PlaceZombie(5, -3.0f);
  Step();
  attack->OnAttackThresholdReached();
  AdvanceSeconds(3.0);
  for (Zombie* z : crowd) EXPECT_GE(Lost(z), 500);  // 20 x half the cob's 50
  EXPECT_LT(Lost(alone), 500);
  EXPECT_FALSE(cannon->GetComponent<Animator>()->GetBool("Boom"));

  const int charge[] = {40, 30, 11};
  for (int star = 1; star <= 3; ++star) {
    SCOPED_TRACE(star);
    SetUp();
    Plantsx* plant = PlacePlant("5003_" + std::to_string(star), "3-1");
    auto* corn = plant->gameObject()->AddComponent<BondYm>();
    corn->SetBondLevel(1);
    corn->ApplyEffect(plant->gameObject());
    EXPECT_EQ(plant->GetComponent<PlantAttack>()->attackThreshold, charge[star - 1]);
  }
}

// The water-drop burst fires its three drops to the right as its animation plays, then is gone.
TEST_F(PlantContentTest, TheWaterDropsFlyRightFromTheirThreePointsAndTheShooterGoes) {
  const Vector2 at{-4.0f, RowY(3)};
  Ref<GameObject> burst(Instantiate(engine().content().Template("shots/WaterDrops"), Vector3{at.x, at.y, 0}, 0.0f));
  Zombie* ahead = PlaceZombie(3, 0.0f);
  Step(15);
  EXPECT_FALSE(burst);
  int drops = 0;
  for (Projectile* p : FindObjectsOfType<Projectile>()) {
    if (p->code != "WaterDrop") continue;
    ++drops;
    EXPECT_EQ(p->direction, Vector2(1, 0));
    EXPECT_GT(p->transform()->position().x, at.x);
  }
  EXPECT_EQ(drops, 3);
  AdvanceSeconds(1.5);
  EXPECT_GE(Lost(ahead), 20);
}

TEST_F(PlantContentTest, IdleAndShootingMoveThePlantButKeepItsStarSize) {
  Plantsx* pea = PlacePlant("1001_2", "3-1");
  Transform* pose = pea->transform()->Find("Pose");
  ASSERT_NE(pose, nullptr);
  Transform* body = pose->Find("Body");
  ASSERT_NE(body, nullptr);
  const Vector3 star = body->localScale();
  EXPECT_FLOAT_EQ(star.x, 0.95f);
  AdvanceSeconds(0.8);  // the middle of the idle sway
  EXPECT_EQ(body->localScale(), star);
  EXPECT_NEAR(pose->localScale().y, 0.96f, 0.01f);
  auto* animator = pea->GetComponent<Animator>();
  animator->SetBool("Shoot", true);
  AdvanceSeconds(0.5);  // the shot's stretch, its release and back to the sway
  EXPECT_FALSE(animator->GetBool("Shoot"));
  EXPECT_EQ(body->localScale(), star);
  EXPECT_FLOAT_EQ(pose->localScale().x, 1.0f) << "no stretch left over from the shot";
}

TEST_F(PlantContentTest, HitFlashesSpareTheShadowsThatKeepTheirOwnLayer) {
  Plantsx* nut = PlacePlant("1002_1", "3-5");
  Zombie* zombie = PlaceZombie(3, 2.0f);
  Step();
  auto renderer = [](Component* c, const char* path) { return c->transform()->Find(path)->GetComponent<SpriteRenderer>(); };
  nut->GetComponent<PlantHealth>()->TakeDamage(1);
  zombie->GetComponent<ZombieHealth>()->TakeDamage(1);
  EXPECT_GT(renderer(nut, "Pose/Body")->material().color.r, 1.0f);
  EXPECT_FLOAT_EQ(renderer(nut, "Shadow")->material().color.r, 1.0f);
  EXPECT_GT(renderer(zombie, "Body/Upper")->material().color.r, 1.0f);
  EXPECT_FLOAT_EQ(renderer(zombie, "Shadow")->material().color.r, 1.0f);
  // Plants set on the bench, as the shop sets them; their shadows stay on the ground layer.
  for (const char* slot : {"/Bench/Bench 1", "/Bench/Bench 3"}) {
    SCOPED_TRACE(slot);
    Transform* bench = GameObject::Find(slot)->transform();
    Transform* plant = Instantiate(Resources::Load<GameObject>("plants/1001_1"), bench->position(), 0.0f, bench)->transform();
    Step();
    EXPECT_EQ(plant->Find("Shadow")->GetComponent<SpriteRenderer>()->sortingLayerName(), "Lawn");
    EXPECT_EQ(plant->Find("Pose/Body")->GetComponent<SpriteRenderer>()->sortingLayerName(), "Plant-0");
  }
}

TEST_F(PlantContentTest, AZombieEatsTheWallNutItReaches) {
  Plantsx* nut = PlacePlant("1002_1", "3-5");
  Zombie* zombie = PlaceZombie(3, nut->transform()->position().x + 1.5f);
  zombie->baseSpeed = zombie->currentSpeed = 1.0f;  // walks up to the nut and starts biting
  AdvanceSeconds(6.0);
  const PlantHealth* health = nut->GetComponent<PlantHealth>();
  EXPECT_LT(health->currentHealth, 4000);
  EXPECT_GT(health->currentHealth, 3000);
  ASSERT_TRUE(health->slider);  // the bar over the plant follows its health
  EXPECT_FLOAT_EQ(health->slider->value(), static_cast<float>(health->currentHealth) / 4000.0f);
}

}  // namespace
}  // namespace fr::test

namespace fr::test {
namespace {

// The magnet, big-mouth and timid templates with their own animations, against the shipped zombies.
class SpecialPlantContentTest : public PlantContentTest {
 protected:
  GameObject* ZombieOfKind(const std::string& kind, int row, float x, bool still = true) {
    GameObject* z = Instantiate(engine().content().Template("zombies/" + kind), Vector3{x, RowY(row), 0}, 0.0f);
    auto* zombie = z->GetComponent<Zombie>();
    zombie->pos_row = row;
    if (still) zombie->baseSpeed = zombie->currentSpeed = 0.0001f;
    return z;
  }
};

TEST_F(SpecialPlantContentTest, TheMagnetPullsABucketHoldsItAndWearsItAway) {
  Plantsx* magnet = PlacePlant("3003_1", "3-2");
  const float x = magnet->transform()->position().x;
  GameObject* cone = ZombieOfKind("ConeZombie", 3, x + 1.5f);
  GameObject* bucketZombie = ZombieOfKind("BucketZombie", 3, x + 3.0f);
  Ref<Transform> bucket(bucketZombie->transform()->Find("Body/HeadOn/铁桶"));
  ASSERT_TRUE(bucket);
  EXPECT_EQ(bucket->gameObject()->tag, "Tie");
  AdvanceSeconds(2.0);
  EXPECT_FALSE(bucketZombie->GetComponent<ZombieHealth>()->headArmor);
  EXPECT_EQ(bucket->parent(), magnet->transform());
  EXPECT_TRUE(cone->GetComponent<ZombieHealth>()->headArmor) << "a cone is no iron";
  // 1100 durability, 4 x 25 once a second from about 1.7 s on: the eleventh wear at about 11.7 s.
  AdvanceSeconds(9.0);
  ASSERT_TRUE(bucket);
  EXPECT_EQ(bucket->GetComponent<ZombieArmor>()->durability, 100);
  AdvanceSeconds(1.0);
  EXPECT_FALSE(bucket);
  EXPECT_FALSE(magnet->GetComponent<Animator>()->GetBool("Xi"));
}

TEST_F(SpecialPlantContentTest, TheBigMouthSwallowsChewsAndGrows) {
  Plantsx* mouth = PlacePlant("5004_1", "3-2");
  Ref<GameObject> meal(ZombieOfKind("NormalZombie", 3, mouth->transform()->position().x + 1.0f));
  AdvanceSeconds(3.0);
  EXPECT_FALSE(meal);
  EXPECT_TRUE(mouth->GetComponent<Animator>()->GetBool("Jujue"));
  AdvanceSeconds(12.0);
  EXPECT_FALSE(mouth->GetComponent<Animator>()->GetBool("Jujue"));
  EXPECT_EQ(mouth->attackPower, 41);
}

TEST_F(SpecialPlantContentTest, TheTimidMushroomHidesFromCloseZombiesAndShootsFarOnes) {
  Plantsx* timid = PlacePlant("2005_1", "3-2");
  const float x = timid->transform()->position().x;
  Zombie* far = PlaceZombie(3, x + 9.0f);
  AdvanceSeconds(4.0);
  EXPECT_GE(Lost(far), 20);
  EXPECT_FALSE(timid->GetComponent<Animator>()->GetBool("Suo"));
  EXPECT_NEAR(timid->addSpeed, 0.05f * 8.7f, 0.1f) << "its share for a zombie about nine units away";
  Zombie* near = PlaceZombie(3, x + 0.8f);
  AdvanceSeconds(2.0);
  EXPECT_TRUE(timid->GetComponent<Animator>()->GetBool("Suo"));
  EXPECT_GE(Lost(near), 5 * 4) << "0.25 x 20 every 0.2 s while hidden";
}

// A pea shooter's pea passing a torch stump on the lawn becomes a flame pea: twice the damage (the stump's
// attack 40) and a burst of half that when it ends.
TEST_F(PlantContentTest, APeaThroughATorchStumpBecomesAFlamePea) {
  PlacePlant("1001_1", "3-1");
  PlacePlant("4003_1", "3-3");
  Zombie* zombie = PlaceZombie(3, 2.0f);
  bool sawFlame = false;
  for (int i = 0; i < 300 && !sawFlame; ++i) {
    Step();
    for (Projectile* p : FindObjectsOfType<Projectile>()) sawFlame |= p->code == "FlamePea" && p->damage >= 40;
  }
  EXPECT_TRUE(sawFlame);
  AdvanceSeconds(1.0);
  EXPECT_GE(Lost(zombie), 60);
  EXPECT_GE(RunStatistics::Current().shotsConverted, 1);
}

}  // namespace
}  // namespace fr::test
