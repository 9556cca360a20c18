#include <gtest/gtest.h>

#include "board/BattleFixture.h"
#include "board/sun/SunValueManager.h"
#include "plants/Plantsx.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/figures/StarPips.h"

namespace fr::test {
namespace {

class StarPipsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    SunValueManager::Instance()->totalValue = 50;
  }
  // The shown pips' x offsets from the plant, left to right.
  static std::vector<float> ShownPips(const GameObject* plant) {
    std::vector<float> xs;
    for (const Transform* pip : plant->transform()->Find("Stars")->children()) {
      if (!pip->gameObject()->activeSelf()) continue;
      EXPECT_NE(pip->GetComponent<SpriteRenderer>()->sprite, nullptr);
      xs.push_back(pip->localPosition().x);
    }
    return xs;
  }
};

// A shipped plant shows one pip a star, centred under it, on the lawn and on the bench, and the pips
// take the plant's place on the sorting layers as its other parts do.
TEST_F(StarPipsTest, APlantShowsOnePipAStarWhereverItStands) {
  GameObject* single = Plant("cards/1002", "/Field/Field 2-1");
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(ShownPips(single), (std::vector<float>{0.0f}));

  StockShopWith("cards/1001");
  for (const char* slot : {"/Shop/I(1)", "/Shop/I(2)", "/Shop/I(3)"}) Click(ScreenOf(slot));
  AdvanceSeconds(1.0);
  GameObject* merged = PlantingSystem::PlantOn(GameObject::Find("/Bench/Bench 1")->transform());
  ASSERT_NE(merged, nullptr);
  ASSERT_EQ(merged->GetComponent<Plantsx>()->plantname, "豌豆射手_2");
  const std::vector<float> two = ShownPips(merged);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_FLOAT_EQ(two[0], -two[1]) << "centred";
  EXPECT_GT(two[1], 0.0f);
  const SpriteRenderer* pip = merged->transform()->Find("Stars/Pip1")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(pip->sortingLayerIndex(), merged->GetComponent<SpriteRenderer>()->sortingLayerIndex()) << "on the bench";
  Drag(ScreenOf("/Bench/Bench 1"), ScreenOf("/Field/Field 4-1"));
  Step();
  ASSERT_EQ(PlantingSystem::PlantOn(GameObject::Find("/Field/Field 4-1")->transform()), merged);
  EXPECT_EQ(pip->sortingLayerIndex(), merged->GetComponent<SpriteRenderer>()->sortingLayerIndex()) << "on the lawn";
  EXPECT_EQ(ShownPips(merged).size(), 2u);

  GameObject* three = Instantiate(Resources::Load<GameObject>("plants/1001_3"), Vector3{0, 0, 0}, 0.0f);
  Step();
  EXPECT_EQ(ShownPips(three).size(), 3u);
}

}  // namespace
}  // namespace fr::test
