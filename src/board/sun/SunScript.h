#pragma once
// Moves a pickup down to a height drawn when it first ticks; it rests there and expires a while later.
#include "platform/core/Behaviour.h"

namespace fr {

class SunScript final : public Behaviour {
  FR_COMPONENT(SunScript)
 public:
  float fallSpeed = 5.0f;
  float targetYMin = -5.0f;
  float targetYMax = 5.0f;
  float destroyDelay = 15.0f;
  float targetY = 0.0f;
  bool reachedTarget = false;

  void DestroySun();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void Update() override;
};

}  // namespace fr
