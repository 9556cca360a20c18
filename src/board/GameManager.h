#pragma once
// The battle's hub: holds the planting system and hands it to the item drag-and-drop system.
#include "platform/core/Behaviour.h"

namespace fr {

class DragAndDropSystem;
class PlantingSystem;

class GameManager final : public Behaviour {
  FR_COMPONENT(GameManager)
 public:
  static constexpr const char* kHandOverError = "DragAndDropSystem 或 PlantingSystem 未初始化，请检查相关配置。";

  Ref<PlantingSystem> plantingSystem;

  static GameManager* Instance() { return instance_; }
  void OnDragAndDropSystemInstantiated(DragAndDropSystem* dragAndDropSystem);

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline GameManager* instance_ = nullptr;
};

}  // namespace fr
