#pragma once
// The bond registry as a plant sees it: it gives a plant the effect behaviour of a bond the plant takes
// and takes it away again. The registry lies above the plants and registers itself for its engine.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Services.h"

namespace fr {

class GameObject;

class BondEffects {
 public:
  // Adds (or finds) the bond's effect behaviour on the plant and applies it at level 1; false when it
  // could not be made. A bond without an effect adds nothing, with a warning.
  virtual bool AddEffect(GameObject* plant, const std::string& bond) = 0;
  virtual void RemoveEffect(GameObject* plant, const std::string& bond) = 0;

  // The current engine's registry; null without one, or once its destruction has begun.
  static BondEffects* Current() {
    if (!HasCurrentServices()) return nullptr;
    BondEffects* registry = CurrentServices().Get<Slot>().registry.get();
    const auto* component = dynamic_cast<const Component*>(registry);
    return component && component->dying() ? nullptr : registry;
  }
  static void Register(BondEffects* registry) { CurrentServices().Get<Slot>().registry.Reset(registry); }

 protected:
  ~BondEffects() = default;

 private:
  struct Slot {
    Ref<BondEffects> registry;
  };
};

}  // namespace fr
