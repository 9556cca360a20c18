#pragma once
// The end-of-wave enhancement offers. The wave loop opens them through OnUIActive(true); the offers
// themselves (the catalogue, the cards, the choice) are still to come, and until a scene
// holds a manager the loop shows its end-of-wave panel without one.
#include "platform/core/Behaviour.h"

namespace fr {

class EnhancementManager final : public Behaviour {
  FR_COMPONENT(EnhancementManager)
 public:
  static EnhancementManager* Instance() { return instance_; }
  void OnUIActive(bool isActive);
  bool opened() const { return opened_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  bool opened_ = false;
  static inline EnhancementManager* instance_ = nullptr;
};

}  // namespace fr
