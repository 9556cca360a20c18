#pragma once
// The pause key: Escape opens or closes the pause menu, Space pauses or resumes without it.
#include "platform/core/Behaviour.h"

namespace fr {

class MenuController;

class GamePause final : public Behaviour {
  FR_COMPONENT(GamePause)
 public:
  Ref<MenuController> MenuController_;

  void TogglePause();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Update() override;
};

}  // namespace fr
