#pragma once
// The pause key: Escape opens or closes the pause menu, Space pauses or resumes without it. A panel
// opened over the menu (the settings, the bestiary) is closed by Escape first.
#include <vector>

#include "platform/core/Behaviour.h"

namespace fr {

class MenuController;

class GamePause final : public Behaviour {
  FR_COMPONENT(GamePause)
 public:
  Ref<MenuController> MenuController_;
  std::vector<Ref<GameObject>> closeFirst;

  void TogglePause();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Update() override;
};

}  // namespace fr
