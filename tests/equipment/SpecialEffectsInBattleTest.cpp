#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "equipment/DragAndDropSystem.h"
#include "equipment/Item.h"
#include "plants/Plant.h"
#include "plants/Plantsx.h"
#include "plants/Projectile.h"
#include "platform/render/Renderer.h"
#include "support/EngineFixture.h"
#include "waves/Zombie.h"
#include "waves/ZombieHealth.h"

namespace fr::test {
namespace {

// The shipped items on the real board: a pea shooter in row 3 wearing one, zombies that keep their place.
class SpecialEffectsInBattleTest : public EngineFixture {
 protected:
  static constexpr int kHealth = 100000;

  void SetUp() override {
    Restart(FIVEROWS_CONTENT_DIR);
    ASSERT_TRUE(engine().LoadSceneNow("Battle"));
    GameObject::Find("/ZombieSpawner")->SetActive(false);  // no waves: only the zombies placed here
  }

  Plantsx* Wearing(const std::string& itemId) {
    Transform* position = GameObject::Find("/Field/Field 3-1")->transform();
    GameObject* plant = Instantiate(engine().content().Template("plants/1001_1"), position);
    plant->transform()->SetLocalPosition({0, 0, 0});
    const int row = position->GetComponent<Renderer>()->sortingLayerIndex();
    for (Renderer* r : plant->GetComponentsInChildren<Renderer>(true)) r->SetSortingLayerIndex(row);
    plant->GetComponent<Plant>()->Find();
    plant->GetComponent<Plant>()->InitForPlace();
    GameObject* item = Instantiate(engine().content().Template("items/" + itemId), Vector3{5, 0, 0}, 0.0f);
    Step(2);
    DragAndDropSystem::Instance()->EquipToPlant(plant, item);
    EXPECT_TRUE(plant->GetComponent<Plantsx>()->IsItemEquipped(item->GetComponent<Item>()));
    return plant->GetComponent<Plantsx>();
  }

  Zombie* PlaceZombie(int row, float x) {
    const float y = GameObject::Find("/Field/Field " + std::to_string(row) + "-1")->transform()->position().y;
    GameObject* z = Instantiate(engine().content().Template("zombies/NormalZombie"), Vector3{x, y, 0}, 0.0f);
    auto* zombie = z->GetComponent<Zombie>();
    zombie->pos_row = row;
    zombie->baseSpeed = zombie->currentSpeed = 0.0001f;
    z->GetComponent<ZombieHealth>()->initialHealth = kHealth;
    return zombie;
  }
  static int Lost(Zombie* z) { return kHealth - z->GetComponent<ZombieHealth>()->currentHealth; }

  std::vector<GameObject*> Named(const std::string& name) {
    std::vector<GameObject*> found;
    for (GameObject* o : scene().allObjects()) {
      if (o->name == name) found.push_back(o);
    }
    return found;
  }
  // Steps until an object of that name exists, for at most `seconds`.
  std::vector<GameObject*> WaitFor(const std::string& name, double seconds) {
    for (int frame = 0; frame < seconds * 60 && Named(name).empty(); ++frame) Step();
    return Named(name);
  }
};

// The watering can (attack 20 + 5, divisor 2): an attack of its wearer also fires a homing drop of 13
// from the can on the plant, which reaches the zombie.
TEST_F(SpecialEffectsInBattleTest, AWateringCanFiresAHomingDropFromItsWearer) {
  Plantsx* plant = Wearing("202");
  Zombie* zombie = PlaceZombie(3, 2.0f);
  const std::vector<GameObject*> drops = WaitFor("HomingWaterDrop(Clone)", 5.0);
  ASSERT_EQ(drops.size(), 1u);
  auto* drop = drops.front()->GetComponent<Projectile>();
  EXPECT_EQ(drop->damage, 13);
  EXPECT_TRUE(drop->isTracking);
  EXPECT_LT(Vector2::Distance(drop->transform()->position(), plant->transform()->position()), 1.0f);
  const int before = Lost(zombie);
  AdvanceSeconds(1.5);
  EXPECT_GE(Lost(zombie) - before, 13);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The spirit wind: the first attack puts a whirlwind under every zombie on the lawn, in its row or not;
// each throws its zombie up, hurts it and goes; the next comes no sooner than 8 seconds later.
TEST_F(SpecialEffectsInBattleTest, TheSpiritWindPutsAWhirlwindUnderEveryZombie) {
  Wearing("401");
  Zombie* ahead = PlaceZombie(3, 2.0f);
  Zombie* away = PlaceZombie(5, 4.0f);
  const std::vector<GameObject*> winds = WaitFor("Whirlwind(Clone)", 5.0);
  ASSERT_EQ(winds.size(), 2u);
  for (Zombie* zombie : {ahead, away}) {
    const Vector2 feet = zombie->transform()->position();
    EXPECT_EQ(std::count_if(winds.begin(), winds.end(),
                            [feet](GameObject* w) { return Vector2::Distance(w->transform()->position(), feet) < 0.05f; }),
              1);
  }
  Step(3);
  EXPECT_TRUE(ahead->isLaunched);
  EXPECT_TRUE(away->isLaunched);
  EXPECT_EQ(Lost(away), 20);
  AdvanceSeconds(1.5);
  EXPECT_TRUE(Named("Whirlwind(Clone)").empty()) << "the whirlwinds remove themselves";
  AdvanceSeconds(5.5);
  EXPECT_TRUE(Named("Whirlwind(Clone)").empty()) << "the cooldown is 8 seconds";
  EXPECT_EQ(WaitFor("Whirlwind(Clone)", 3.0).size(), 2u);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace fr::test
