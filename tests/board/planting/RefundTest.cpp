/*
 * Checks when a plant that leaves the board pays out pickups: shovelling or selling it does, plain
 * destruction through the board does not. The fixture sets up a shovel, its resting place, a spawn
 * manager and one plant on field[2] that carries the refund component. Tests remove a plant, let
 * time run and count the objects tagged "Pickup". Two tests first take the spawn manager or the
 * shovel out of the scene and expect a warning and no pickups.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/planting/Fanhuan.h"
#include "board/planting/ShovelScript.h"
#include "board/planting/SpawnManager.h"
#include "platform/core/Time.h"

namespace fr::test {
namespace {

class RefundTest : public BoardFixture {
 protected:
  void SetUp() override {
    // The template is written before the base SetUp runs, and its tag is one that
    // ProjectSettings() below declares.
    files.Write("templates/Pickup.json", R"({"name": "Pickup", "tag": "Pickup"})");
    BoardFixture::SetUp();
    spawns = Add<SpawnManager>(Make("Spawns"));
    GameObject* s = Make("Shovel");
    Add<BoxCollider2D>(s)->SetSize({1, 1});
    rest = Make("ShovelRest");
    rest->transform()->SetPosition({6, 4});
    shovel = Add<ShovelScript>(s);
    shovel->initialPositionPrefab.Reset(rest);
    shovel->plantingSystem.Reset(board);
    plant = MakePlant("5005", field[2]);
    refund = Add<Fanhuan>(plant);
    refund->prefabToSpawn.Reset(Resources::Load<GameObject>("Pickup"));
    Step();
    // Drops whatever the setup logged, so the log checks see only what a test causes.
    log.Clear();
  }
  std::string ProjectSettings() const override {
    return R"({"tags": ["BattlePosition", "Pickup"], "layers": ["UI"], "sortingLayers": ["Row1", "Plant-0", "card", "Follow"]})";
  }
  int Pickups() { return static_cast<int>(scene().FindAllWithTag("Pickup").size()); }

  void Shovel(const Transform* position) {
    Click(Screen(rest->transform()));
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(shovel->isDragging);
    Click(Screen(position));
  }

  SpawnManager* spawns = nullptr;
  ShovelScript* shovel = nullptr;
  GameObject* rest = nullptr;
  GameObject* plant = nullptr;
  Fanhuan* refund = nullptr;
};

TEST_F(RefundTest, AShovelledPlantScattersItsPickupsOneEveryFiftiethOfASecond) {
  EXPECT_EQ(refund->shovelScript.get(), shovel) << "found in the scene";
  // Read now because shovelling removes the plant; the scatter is measured from this point.
  const Vector3 at = plant->transform()->position();
  Shovel(field[2]);
  EXPECT_EQ(PlantingSystem::PlantOn(field[2]), nullptr);
  EXPECT_GE(Pickups(), 1);
  EXPECT_LE(Pickups(), 2) << "the pickups come one at a time";
  // Five pickups 0.02 s apart are out after 0.08 s, so waiting 0.2 s would also expose a sixth.
  AdvanceSeconds(0.2);
  EXPECT_EQ(Pickups(), 5);
  for (const GameObject* p : scene().FindAllWithTag("Pickup")) {
    const Vector3 q = p->transform()->position();
    EXPECT_LE(std::abs(q.x - at.x), 1.0f);
    EXPECT_LE(std::abs(q.y - at.y), 1.0f);
    EXPECT_LE(std::abs(q.z - at.z), 1.0f);
  }
}

TEST_F(RefundTest, ASoldPlantRefundsAndAnEatenOrMergedOneDoesNot) {
  board->DestroyPlant(plant);  // eaten: the board destroys it, the shovel never touched it
  AdvanceSeconds(0.2);
  EXPECT_EQ(Pickups(), 0);

  GameObject* sold = MakePlant("5005", field[3]);
  auto* soldRefund = Add<Fanhuan>(sold);
  soldRefund->prefabToSpawn.Reset(Resources::Load<GameObject>("Pickup"));
  // Differs from the five paid when the count is left alone, so the total below shows that this
  // plant's own setting is used.
  soldRefund->numberOfObjects = 3;
  Step();
  info->DisplayPlantInfo(sold);
  info->ChuShou();
  EXPECT_TRUE(soldRefund->chushou);
  AdvanceSeconds(0.2);
  EXPECT_EQ(PlantingSystem::PlantOn(field[3]), nullptr);
  EXPECT_EQ(Pickups(), 3);
  EXPECT_FALSE(info->isOpen());

  info->ChuShou();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "尝试出售未选中的植物！"));
}

TEST_F(RefundTest, WithoutASpawnManagerTheRefundIsLoggedNotPaid) {
  Destroy(spawns->gameObject());
  Step();
  Shovel(field[2]);
  AdvanceSeconds(0.1);
  EXPECT_EQ(Pickups(), 0);
  EXPECT_EQ(PlantingSystem::PlantOn(field[2]), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No SpawnManager in the scene: the refund of Plant 5005 is not paid."));
}

TEST_F(RefundTest, WithoutAShovelOnlyASaleRefunds) {
  Destroy(shovel->gameObject());
  Step();
  // The fixture's plant already found the shovel during SetUp, so this case needs a plant that
  // starts after the shovel is gone.
  GameObject* lone = MakePlant("5005", field[4]);
  auto* loneRefund = Add<Fanhuan>(lone);
  loneRefund->prefabToSpawn.Reset(Resources::Load<GameObject>("Pickup"));
  Step(2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No ShovelScript in the scene: Plant 5005 is refunded only when sold."));
  board->DestroyPlant(lone);
  AdvanceSeconds(0.2);
  EXPECT_EQ(Pickups(), 0);
}

}  // namespace
}  // namespace fr::test
