#pragma once
// Dragging items onto plants. What the board needs of it now: the singleton, the planting system the
// game manager hands it, and taking a plant away. Plants carry no items yet, so none are handed back.
#include "platform/core/Singleton.h"

namespace fr {

class PlantingSystem;
class Plantsx;

class DragAndDropSystem final : public Singleton<DragAndDropSystem, SingletonLifetime::Component> {
  FR_COMPONENT(DragAndDropSystem)
 public:
  Ref<PlantingSystem> plantingSystem;

  // A plant going away: when the board asked for it (`isFromDestroyPlant`), a plant off the bench
  // leaves the planting count first; then its object is destroyed. Without the singleton nothing
  // happens.
  static void OnPlantDestroyed(Plantsx* plant, bool isFromDestroyPlant);

  void Fields(FieldVisitor& v) override;
  void Awake() override;
};

}  // namespace fr
