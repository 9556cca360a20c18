#pragma once
// The shipped battle scene, loaded and two frames in, with a player's way of planting: a card bought
// through the shop and its plant dragged from the bench onto the lawn.
#include <string>

#include "board/planting/PlantingSystem.h"
#include "board/shop/PlantsJ.h"
#include "support/EngineFixture.h"

namespace fr::test {

class BattleFixture : public EngineFixture {
 protected:
  void SetUp() override {
    Restart(FIVEROWS_CONTENT_DIR);
    ASSERT_TRUE(engine().LoadSceneNow("Battle"));
    Step(2);
  }
  // As a player who refreshed until `card` showed: every tier holds only it, and D refreshes (2 sun).
  void StockShopWith(const std::string& card) {
    PlantsJ* shop = PlantsJ::Instance();
    shop->prefabList1f = {Ref<GameObject>(Resources::Load<GameObject>(card))};
    shop->prefabList2f = shop->prefabList3f = shop->prefabList4f = shop->prefabList5f = shop->prefabList1f;
    TapKey(KeyCode::D);
  }
  // Buys one `card` into the first bench place and drags its plant onto `field`; the plant, or null when
  // the purchase failed.
  GameObject* Plant(const std::string& card, const std::string& field) {
    StockShopWith(card);
    Click(ScreenOf("/Shop/I(1)"));
    GameObject* plant = PlantingSystem::PlantOn(GameObject::Find("/Bench/Bench 1")->transform());
    if (plant) Drag(ScreenOf("/Bench/Bench 1"), ScreenOf(field));
    return plant;
  }
};

}  // namespace fr::test
