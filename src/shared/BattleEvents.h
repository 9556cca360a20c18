#pragma once
// The battle's upward notifications: a folder low in the layer table publishes what happened (a plant
// placed, a zombie killed...) and whatever sits above and cares subscribes, so the publisher includes
// none of its listeners. One hub per engine, held in Services; an event type is a plain struct of its own
// (in shared/events/), and each type has its own channel.
//
// Handlers run at once, in the order they subscribed, inside Publish. A subscriber passes its own object,
// so its handler is dropped once that object is destroyed and never runs on a dead listener.
#include <functional>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/Services.h"

namespace fr {

class BattleEvents {
 public:
  template <class E>
  SubscriptionId Subscribe(const Object* owner, std::function<void(const E&)> handler) {
    return Channel<E>().Subscribe(owner, std::move(handler));
  }
  template <class E>
  void Unsubscribe(SubscriptionId id) {
    Channel<E>().Unsubscribe(id);
  }
  // Runs every live handler of E; false when nobody listened, for a publisher whose listener is required
  // and whose absence it reports.
  template <class E>
  bool Publish(const E& event) {
    Event<const E&>& channel = Channel<E>();
    const bool heard = channel.size() > 0;
    channel.Raise(event);
    return heard;
  }

  // The current engine's hub.
  static BattleEvents& Current() { return CurrentServices().Get<BattleEvents>(); }

 private:
  template <class E>
  struct Slot {
    Event<const E&> event;
  };
  template <class E>
  Event<const E&>& Channel() {
    return channels_.Get<Slot<E>>().event;
  }

  Services channels_;  // one slot per event type, found by the same per-type index as services
};

}  // namespace fr
