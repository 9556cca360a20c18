#pragma once
// The one rule for the time scale, since three controls touch it: the game stands still while the battle
// has ended behind its panel or the pause menu holds it; otherwise it runs at the speed the speed toggles
// show (1 without them). Each control keeps its own state and asks this rule to apply it, so resuming
// restores the toggles' speed and a toggle pressed while paused does not unpause.
namespace fr {

class GameSpeed {
 public:
  // The toggles' speed, whether or not the game is stopped.
  static float Running();
  static bool Stopped();
  // Whether a pause menu holds the game (with or without its panel).
  static bool MenuPaused();
  static void Apply();
};

}  // namespace fr
