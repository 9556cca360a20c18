#pragma once
// Multicast event. Subscribing or unsubscribing while the event is being raised is safe: a handler added
// during a raise first runs on the next raise; one removed during a raise is not called afterwards.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace fr {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  SubscriptionId Subscribe(Handler handler) { return Add(std::move(handler), Ref<Object>()); }
  // The handler is skipped (and dropped) once `owner` is destroyed, so a listener never outlives its object.
  SubscriptionId Subscribe(const Object* owner, Handler handler) {
    return Add(std::move(handler), Ref<Object>(const_cast<Object*>(owner)));
  }

  void Unsubscribe(SubscriptionId id) {
    for (auto* list : {&entries_, &pending_}) {
      for (auto& e : *list) {
        if (e.id == id) e.removed = true;
      }
    }
  }

  void Raise(Args... args) {
    ++raising_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Entry& e = entries_[i];
      if (e.removed) continue;
      if (e.owned && !e.owner) {
        e.removed = true;
        continue;
      }
      e.handler(args...);
    }
    if (--raising_ == 0) Settle();
  }

  std::size_t size() const {
    std::size_t n = 0;
    for (const auto* list : {&entries_, &pending_}) {
      for (const auto& e : *list) n += (!e.removed && (!e.owned || e.owner)) ? 1 : 0;
    }
    return n;
  }
  void Clear() {
    for (auto& e : entries_) e.removed = true;
    pending_.clear();
    if (raising_ == 0) Settle();
  }

 private:
  struct Entry {
    SubscriptionId id;
    Handler handler;
    Ref<Object> owner;
    bool owned;
    bool removed;
  };

  SubscriptionId Add(Handler handler, Ref<Object> owner) {
    const SubscriptionId id = ++lastId_;
    const bool owned = static_cast<bool>(owner);
    // Appending to entries_ during a raise could move the handler that is running; park it instead.
    (raising_ ? pending_ : entries_).push_back(Entry{id, std::move(handler), owner, owned, false});
    return id;
  }

  void Settle() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    for (auto& e : pending_) {
      if (!e.removed) entries_.push_back(std::move(e));
    }
    pending_.clear();
  }

  std::vector<Entry> entries_;
  std::vector<Entry> pending_;
  SubscriptionId lastId_ = 0;
  int raising_ = 0;
};

}  // namespace fr
