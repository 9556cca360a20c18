#pragma once
// The end-of-wave enhancement offers. The wave loop opens them through OnUIActive(true); the offers
// themselves (the catalogue, the cards, the choice) are still to come, and until a scene holds a
// manager the loop shows its end-of-wave panel without one.
#include "platform/core/Event.h"
#include "platform/core/Singleton.h"

namespace fr {

class EnhancementManager final : public Singleton<EnhancementManager> {
  FR_COMPONENT(EnhancementManager)
 public:
  // Raised by each opening, for what fills the panel with offers.
  Event<> OnOpened;

  void OnUIActive(bool isActive);
};

}  // namespace fr
