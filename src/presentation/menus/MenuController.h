#pragma once
// The pause menu and the pause button, two holds on the game: the menu (Escape, "菜单 Esc") opens its
// panel whether or not the game already stands still and closes it again; the pause button (Space) holds
// the game without the panel and lets go again, but not while the menu is open in front of it. Closing
// the menu leaves a pause-button hold in place. The game stands still, and the music with it, while
// either holds.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class AudioManager;

class MenuController final : public Behaviour {
  FR_COMPONENT(MenuController)
 public:
  Ref<GameObject> mainMenuUI;
  bool menuOpen = false;     // the menu holds the game behind its panel
  bool heldByPause = false;  // the pause button holds the game
  Ref<AudioManager> audioManager;
  std::vector<Ref<Button>> menuPauseButtons;
  std::vector<Ref<Button>> togglePauseButtons;

  bool isGamePaused() const { return menuOpen || heldByPause; }

  void OnMenuButtonClick();
  void OnTogglePauseButtonClick();
  void PauseGame();
  void PauseGameWithoutUI();
  void ResumeGame();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;

 private:
  void Apply();
};

}  // namespace fr
