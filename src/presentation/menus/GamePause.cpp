/*
 * Polls two keys on each Update and hands them to the MenuController, which keeps the pause state;
 * none of it is stored here.
 */
#include "presentation/menus/GamePause.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "presentation/menus/MenuController.h"

namespace fr {

FR_REGISTER_COMPONENT(GamePause);

void GamePause::Fields(FieldVisitor& v) {
  Field(v, "MenuController_", MenuController_);
  Field(v, "closeFirst", closeFirst);
}

void GamePause::Methods(MethodBinder& m) { m.Method("TogglePause", &GamePause::TogglePause); }

void GamePause::TogglePause() {
  if (MenuController_) MenuController_->OnMenuButtonClick();
}

void GamePause::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // One press closes one panel, the first active one in list order. With two open, the second
    // Escape closes the other and the third reaches the menu.
    const auto open =
        std::find_if(closeFirst.begin(), closeFirst.end(), [](const Ref<GameObject>& panel) { return panel && panel->activeSelf(); });
    if (open != closeFirst.end()) {
      (*open)->SetActive(false);
    } else {
      TogglePause();
    }
  }
  if (Input::GetKeyDown(KeyCode::Space) && MenuController_) MenuController_->OnTogglePauseButtonClick();
}

}  // namespace fr
