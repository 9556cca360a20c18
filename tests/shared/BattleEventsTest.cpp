/*
 * Checks the event hub through its return value and the handlers' side effects: Publish reports
 * whether anybody heard the event. A subscription belongs to a game object and ends by its id,
 * with that object, or with the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "shared/BattleEvents.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

// Same shape as Killed, so only the type can steer an event to its handlers.
struct Placed {
  int code;
};
struct Killed {
  int code;
};

using BattleEventsTest = EngineFixture;

TEST_F(BattleEventsTest, HandlersRunInOrderOnTheirOwnTypeOnly) {
  BattleEvents& hub = BattleEvents::Current();
  std::vector<std::string> heard;
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  hub.Subscribe<Placed>(a, [&](const Placed& e) { heard.push_back("a" + std::to_string(e.code)); });
  hub.Subscribe<Placed>(b, [&](const Placed& e) { heard.push_back("b" + std::to_string(e.code)); });
  // The same owner as the first handler: Placed{7} must still not add "k7".
  hub.Subscribe<Killed>(a, [&](const Killed& e) { heard.push_back("k" + std::to_string(e.code)); });

  EXPECT_TRUE(hub.Publish(Placed{7}));
  EXPECT_EQ(heard, (std::vector<std::string>{"a7", "b7"}));
  EXPECT_TRUE(hub.Publish(Killed{3}));
  EXPECT_EQ(heard.back(), "k3");
}

TEST_F(BattleEventsTest, ADestroyedListenerIsDroppedAndAnUnheardEventSaysSo) {
  BattleEvents& hub = BattleEvents::Current();
  int calls = 0;
  EXPECT_FALSE(hub.Publish(Placed{1}));  // nobody listens yet
  GameObject* listener = Make("listener");
  const SubscriptionId id = hub.Subscribe<Placed>(listener, [&](const Placed&) { ++calls; });
  EXPECT_TRUE(hub.Publish(Placed{1}));
  hub.Unsubscribe<Placed>(id);
  EXPECT_FALSE(hub.Publish(Placed{1}));

  hub.Subscribe<Placed>(listener, [&](const Placed&) { ++calls; });
  Destroy(listener);
  // Lets the destruction take effect; the next Publish must then find nobody.
  Step();
  EXPECT_FALSE(hub.Publish(Placed{1}));
  EXPECT_EQ(calls, 1);
}

TEST_F(BattleEventsTest, EachEngineHasItsOwnHub) {
  int calls = 0;
  BattleEvents::Current().Subscribe<Placed>(Make("listener"), [&](const Placed&) { ++calls; });
  // The old hub goes with its engine, so Current() is asked again rather than kept.
  Restart();
  EXPECT_FALSE(BattleEvents::Current().Publish(Placed{1}));
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace fr::test
