/*
 * Polls two keys every update and hands the presses to the menu controller, keeping no pause state
 * of its own.
 */
#include "presentation/GamePause.h"

#include "platform/input/Input.h"
#include "presentation/MenuController.h"

namespace fr {

FR_REGISTER_COMPONENT(GamePause);

void GamePause::Fields(FieldVisitor& v) { Field(v, "MenuController_", MenuController_); }

void GamePause::Methods(MethodBinder& m) { m.Method("TogglePause", &GamePause::TogglePause); }

// Callable from content too, so a bound control and Escape take the same route.
void GamePause::TogglePause() {
  if (MenuController_) MenuController_->OnMenuButtonClick();
}

void GamePause::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) TogglePause();
  if (Input::GetKeyDown(KeyCode::Space) && MenuController_) MenuController_->OnTogglePauseButtonClick();
}

}  // namespace fr
