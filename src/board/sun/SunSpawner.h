#pragma once
// Drops suns from above the board each time a wave is cleared: yanggShu of them, at random x.
#include "platform/core/Event.h"
#include "platform/core/Singleton.h"

namespace fr {

class SunSpawner final : public Singleton<SunSpawner> {
  FR_COMPONENT(SunSpawner)
 public:
  Ref<GameObject> sunPrefab;
  float minX = -10.0f;
  float maxX = 10.0f;
  float fixedY = 10.0f;
  float fixedZ = 0.0f;
  int yanggShu = 6;

  void HandleWaveStart();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void OnDestroy() override;

 private:
  SubscriptionId waveSubscription_ = 0;
};

}  // namespace fr
