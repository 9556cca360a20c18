#pragma once
// A coin a marigold dropped: it flies to the money counter, easing in on it, and adds its value there.
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class Coin final : public Behaviour {
  FR_COMPONENT(Coin)
 public:
  // Where the money display stands on the board.
  static constexpr Vector3 kTarget{-6.8f, 4.51f, 0.0f};
  static constexpr float kFlightSeconds = 1.0f;
  static constexpr float kLifetime = 2.0f;  // a coin that never lands is still removed

  float value = 888.0f;
  const AudioClip* collectSound = nullptr;

  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  Routine FlyToCounter();
};

}  // namespace fr
