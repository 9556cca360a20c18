#pragma once
// The refund of a plant: when the plant is shovelled or sold, the spawn manager scatters pickups where it
// stood. A plant eaten or merged away gives nothing. How many is content (scripts/make-refunds).
#include "platform/core/Behaviour.h"

namespace fr {

class ShovelScript;

class Fanhuan final : public Behaviour {
  FR_COMPONENT(Fanhuan)
 public:
  Ref<GameObject> prefabToSpawn;
  int numberOfObjects = 5;
  Vector3 spawnAreaSize{2, 2, 2};
  Ref<ShovelScript> shovelScript;
  bool chushou = false;  // set by the info panel's sell button

  // The sun the refund's pickups are worth; 0 when they are no sun.
  int SunBack() const;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace fr
