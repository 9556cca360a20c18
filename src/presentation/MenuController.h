#pragma once
// The pause menu: a menu button pauses behind the menu panel or resumes; a pause button pauses without
// it. Pausing stops time and the music.
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/core/Behaviour.h"

namespace fr {

class AudioManager;

class MenuController final : public Behaviour {
  FR_COMPONENT(MenuController)
 public:
  Ref<GameObject> mainMenuUI;
  bool isGamePaused = false;
  Ref<AudioManager> audioManager;
  std::vector<Ref<Button>> menuPauseButtons;
  std::vector<Ref<Button>> togglePauseButtons;

  void OnMenuButtonClick();
  void OnTogglePauseButtonClick();
  void PauseGame();
  void PauseGameWithoutUI();
  void ResumeGame();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;

 private:
  void Pause();
};

}  // namespace fr
