/*
 * Works out the time scale afresh from the battle outcome, the pause menus and the speed toggles
 * at each Apply, keeping no state of its own. A control must therefore update its own state before
 * it calls Apply.
 */
#include "presentation/settings/GameSpeed.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "presentation/menus/MenuController.h"
#include "presentation/settings/ZantingJiasu.h"
#include "shared/SpeedRule.h"
#include "waves/BattleOutcome.h"

namespace fr {

namespace {
// Runs during static initialization, so code that knows only SpeedRule can reach these two
// functions.
[[maybe_unused]] const bool kInstalled = (SpeedRule::Installed() = SpeedRule{&GameSpeed::Apply, &GameSpeed::Stopped}, true);
}  // namespace

float GameSpeed::Running() {
  const ZantingJiasu* toggles = FindObjectOfType<ZantingJiasu>(true);
  return toggles ? toggles->Speed() : 1.0f;
}

bool GameSpeed::MenuPaused() {
  for (const MenuController* menu : FindObjectsOfType<MenuController>(true)) {
    if (menu->isGamePaused()) return true;
  }
  return false;
}

bool GameSpeed::Stopped() {
  const BattleOutcome* outcome = BattleOutcome::Instance();
  return (outcome && outcome->halted()) || MenuPaused();
}

// With fast-forward on and a menu pausing, this sets 0; the next Apply after the menu lets go sets
// 2.
void GameSpeed::Apply() { Time::SetTimeScale(Stopped() ? 0.0f : Running()); }

}  // namespace fr
