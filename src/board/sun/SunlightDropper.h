#pragma once
// Drops a falling sun below its own x every dropInterval seconds, at a random height.
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class SunlightDropper final : public Behaviour {
  FR_COMPONENT(SunlightDropper)
 public:
  Ref<GameObject> sunlightPrefab;
  float dropInterval = 2.0f;
  float fallSpeed = 2.0f;
  float yMin = -5.0f;
  float yMax = 5.0f;
  float timer = 0.0f;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  void DropSunlight();
};

}  // namespace fr
