#pragma once
// The battle's hub: holds the planting system, which the item drag-and-drop system takes from it when it
// wakes.
#include "platform/core/Singleton.h"

namespace fr {

class PlantingSystem;

class GameManager final : public Singleton<GameManager> {
  FR_COMPONENT(GameManager)
 public:
  static constexpr const char* kHandOverError = "DragAndDropSystem 或 PlantingSystem 未初始化，请检查相关配置。";

  Ref<PlantingSystem> plantingSystem;

  void Fields(FieldVisitor& v) override;
};

}  // namespace fr
