/*
 * Checks that the counter exists once, whether Instance() makes it on demand or finds one already
 * placed, and that a second one removes its own object and leaves the first in charge.
 */
#include <gtest/gtest.h>

#include "plants/Zwjc.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

using ZwjcTest = EngineFixture;

TEST_F(ZwjcTest, MakesItsSingletonOnceAndKeepsACountMadeBeforeItsFirstTick) {
  EXPECT_EQ(GameObject::Find("Zwjc Singleton"), nullptr);
  Zwjc* counter = Zwjc::Instance();
  counter->IncreaseAddPower();
  counter->IncreaseAddPower();
  EXPECT_EQ(counter->gameObject()->name, "Zwjc Singleton");
  Step();
  EXPECT_EQ(Zwjc::Instance(), counter);
  EXPECT_EQ(counter->GetAddPower(), 2) << "its first tick keeps the count";
  EXPECT_EQ(FindObjectsOfType<Zwjc>().size(), 1u);

  Make("Second")->AddComponent<Zwjc>();
  Step();
  EXPECT_EQ(GameObject::Find("Second"), nullptr) << "a second counter destroys its object";
  EXPECT_EQ(Zwjc::Instance(), counter);
}

// Instance() has to adopt a component already in the scene, or a "Zwjc Singleton" object would
// appear beside it.
TEST_F(ZwjcTest, ACounterPlacedInTheSceneIsTheOne) {
  Zwjc* placed = Make("Devour")->AddComponent<Zwjc>();
  EXPECT_EQ(Zwjc::Instance(), placed);
  EXPECT_EQ(GameObject::Find("Zwjc Singleton"), nullptr);
}

}  // namespace
}  // namespace fr::test
