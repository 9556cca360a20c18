/*
 * Switches the game between paused and running from two groups of buttons. Both groups read the
 * same isGamePaused flag, so either can end a pause the other began. Both kinds of pause go
 * through Pause and differ only in the panel, while ResumeGame undoes either.
 */
#include "presentation/MenuController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Selectable.h"
#include "presentation/AudioManager.h"
#include "presentation/GameSpeed.h"

namespace fr {

FR_REGISTER_COMPONENT(MenuController);

void MenuController::Fields(FieldVisitor& v) {
  Field(v, "mainMenuUI", mainMenuUI);
  Field(v, "isGamePaused", isGamePaused);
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
  // Each listener keeps a Ref, not a bare pointer, so a click after this behaviour is gone does
  // nothing.
  const Ref<MenuController> self(this);
  for (const Ref<Button>& button : menuPauseButtons) {
    if (button) button->onClick.AddListener([self] {
        if (self) self->OnMenuButtonClick();
      });
  }
  for (const Ref<Button>& button : togglePauseButtons) {
    if (button) button->onClick.AddListener([self] {
        if (self) self->OnTogglePauseButtonClick();
      });
  }
}

void MenuController::OnMenuButtonClick() {
  if (isGamePaused) {
    ResumeGame();
  } else {
    PauseGame();
  }
}

void MenuController::OnTogglePauseButtonClick() {
  if (isGamePaused) {
    ResumeGame();
  } else {
    PauseGameWithoutUI();
  }
}

void MenuController::Pause() {
  Time::SetTimeScale(0.0f);
  isGamePaused = true;
  if (audioManager) audioManager->PauseMusic();
}

// Also bound by name, so it can run during a pause without the panel; time then stays at 0 and the
// panel is added.
void MenuController::PauseGame() {
  Pause();
  if (mainMenuUI) mainMenuUI->SetActive(true);
}

void MenuController::PauseGameWithoutUI() { Pause(); }

void MenuController::ResumeGame() {
  isGamePaused = false;
  // The time scale is left to GameSpeed and not set to 1 here. It is applied before Stopped
  // decides about the music.
  GameSpeed::Apply();
  // Behind an ended battle's panel the music stays stopped with the game.
  if (audioManager && !GameSpeed::Stopped()) audioManager->ResumeMusic();
  if (mainMenuUI) mainMenuUI->SetActive(false);
}

}  // namespace fr
