#pragma once
// Launches a sun from a random x at spawnYPosition every spawnInterval seconds of physics time, moving
// it downwards at fallSpeed through its rigid body; it expires after destroyTime. The generator's own
// trigger removes any "TargetZone" object it touches.
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class SunlightGenerator final : public Behaviour {
  FR_COMPONENT(SunlightGenerator)
 public:
  Ref<GameObject> sunlightPrefab;
  float spawnInterval = 2.0f;
  float xRangeMin = -5.0f;
  float xRangeMax = 5.0f;
  float spawnYPosition = 10.0f;
  float minTargetYPosition = 1.0f;
  float maxTargetYPosition = 5.0f;
  float fallSpeed = 2.0f;
  float destroyTime = 15.0f;
  float timer = 0.0f;

  void Fields(FieldVisitor& v) override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void SpawnSunlight();
};

}  // namespace fr
