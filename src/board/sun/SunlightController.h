#pragma once
// Moves a pickup along its own downward axis for a fixed lifetime, then removes it.
#include "platform/core/Behaviour.h"

namespace fr {

class SunlightController final : public Behaviour {
  FR_COMPONENT(SunlightController)
 public:
  float fallSpeed = 2.0f;
  float lifetime = 15.0f;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  Routine ExpireAfterLifetime();
};

}  // namespace fr
