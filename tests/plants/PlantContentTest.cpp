#include <gtest/gtest.h>

#include <string>

#include "plants/Plant.h"
#include "plants/PlantHealth.h"
#include "plants/Plantsx.h"
#include "platform/audio/Audio.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Selectable.h"
#include "support/EngineFixture.h"
#include "waves/Zombie.h"
#include "waves/ZombieHealth.h"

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

  // A zombie that keeps its place, so only the plant's reach decides whether it is hit.
  Zombie* PlaceZombie(int row, float x) {
    const float y = GameObject::Find("/Field/Field " + std::to_string(row) + "-1")->transform()->position().y;
    GameObject* z = Instantiate(engine().content().Template("zombies/NormalZombie"), Vector3{x, y, 0}, 0.0f);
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
  const Case cases[] = {{"1001_1", 2.0f, 20}, {"1001_3", 2.0f, 80}, {"1003_2", -4.0f, 40}, {"1005_1", 2.0f, 40},
                        {"2001_1", 2.0f, 20}, {"2002_1", 2.0f, 20}, {"3002_1", 2.0f, 52}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SetUp();
    PlacePlant(c.code, "3-1");
    Zombie* zombie = PlaceZombie(3, c.zombieX);
    AdvanceSeconds(5.0);
    EXPECT_GE(Lost(zombie), c.minimumDamage);
  }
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
