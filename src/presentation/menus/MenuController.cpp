/*
 * Keeps two independent flags, one for the menu and one for the pause button, and turns them into
 * effects in one place. Each action changes a single flag and then calls Apply, which brings game
 * speed, music and panel into line. Start wires both button lists to the same actions that are
 * bound by name.
 */
#include "presentation/menus/MenuController.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Selectable.h"
#include "presentation/settings/GameSpeed.h"
#include "shared/AudioManager.h"

namespace fr {

FR_REGISTER_COMPONENT(MenuController);

void MenuController::Fields(FieldVisitor& v) {
  Field(v, "mainMenuUI", mainMenuUI);
  Field(v, "menuOpen", menuOpen);
  Field(v, "heldByPause", heldByPause);
  Field(v, "menuPauseButtons", menuPauseButtons);
  Field(v, "togglePauseButtons", togglePauseButtons);
}

void MenuController::Methods(MethodBinder& m) {
  m.Method("OnMenuButtonClick", &MenuController::OnMenuButtonClick);
  m.Method("OnTogglePauseButtonClick", &MenuController::OnTogglePauseButtonClick);
  m.Method("PauseGame", &MenuController::PauseGame);
  m.Method("PauseGameWithoutUI", &MenuController::PauseGameWithoutUI);
  m.Method("ResumeGame", &MenuController::ResumeGame);
}

void MenuController::Start() {
  audioManager.Reset(AudioManager::Instance());
  // Each listener keeps a copy of this Ref and tests it, as a button may outlive the controller.
  const Ref<MenuController> self(this);
  for (const Ref<Button>& button : menuPauseButtons) {
    if (button)
      button->onClick.AddListener([self] {
        if (self) self->OnMenuButtonClick();
      });
  }
  for (const Ref<Button>& button : togglePauseButtons) {
    if (button)
      button->onClick.AddListener([self] {
        if (self) self->OnTogglePauseButtonClick();
      });
  }
}

void MenuController::OnMenuButtonClick() {
  if (menuOpen) {
    ResumeGame();
  } else {
    PauseGame();
  }
}

void MenuController::OnTogglePauseButtonClick() {
  if (menuOpen) return;  // the menu stands in front: its own controls close it
  heldByPause = !heldByPause;
  Apply();
}

void MenuController::PauseGame() {
  menuOpen = true;
  Apply();
}

// Sets the hold instead of flipping it, so a second call keeps the game paused. Unlike the toggle,
// it also takes effect while the menu is open.
void MenuController::PauseGameWithoutUI() {
  heldByPause = true;
  Apply();
}

void MenuController::ResumeGame() {
  menuOpen = false;
  Apply();
}

// The game speed is applied first because Stopped() is asked right after it. The music follows
// Stopped() and not isGamePaused(), since the game can stand still for other reasons than these
// two flags. The panel follows menuOpen alone.
void MenuController::Apply() {
  GameSpeed::Apply();
  if (audioManager) {
    // Behind an ended battle's panel the music stays stopped with the game.
    if (GameSpeed::Stopped()) {
      audioManager->PauseMusic();
    } else {
      audioManager->ResumeMusic();
    }
  }
  if (mainMenuUI) mainMenuUI->SetActive(menuOpen);
}

}  // namespace fr
