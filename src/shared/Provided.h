#pragma once
// An interface that a folder low in the layer table calls and a behaviour above it implements: for a
// query, or for calls whose order matters, which events cannot give. The behaviour provides itself when
// it becomes the one (in its Awake); like a singleton's instance, it is held per engine and reads as
// absent once its destruction begins.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Services.h"

namespace fr {

template <class I>
class Provided {
 public:
  // The current engine's provider; null without one, without an engine, or while it is being destroyed.
  static I* Current() {
    if (!HasCurrentServices()) return nullptr;
    const Slot& slot = CurrentServices().template Get<Slot>();
    const Component* owner = slot.owner.get();
    return owner && !owner->dying() ? slot.provider : nullptr;
  }

 protected:
  Provided() = default;
  ~Provided() = default;

  // `owner` is the implementing behaviour itself.
  void Provide(Component* owner) {
    Slot& slot = CurrentServices().template Get<Slot>();
    slot.owner.Reset(owner);
    slot.provider = static_cast<I*>(this);
  }

 private:
  struct Slot {
    Ref<Component> owner;
    I* provider = nullptr;
  };
};

}  // namespace fr
