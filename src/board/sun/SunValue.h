#pragma once
// A sun pickup: collected by a press on it or by itself a few seconds after it first ticks, it adds its
// value to the sun total once and flies to the sun counter, where it goes.
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class AudioManager;
class SunValueManager;

class SunValue final : public Behaviour {
  FR_COMPONENT(SunValue)
 public:
  int value = 10;
  float collectDelay = 3.0f;
  Vector2 targetPosition;
  float moveDuration = 1.0f;
  const AudioClip* collectSound = nullptr;
  Ref<SunValueManager> valueManager;
  bool collected = false;
  Ref<AudioManager> audioSource;

  void CollectSun();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void OnMouseDown() override;

 private:
  Routine MoveToTarget();
};

}  // namespace fr
