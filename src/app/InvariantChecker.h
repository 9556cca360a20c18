#pragma once
// What must hold between two frames, checked after each one by `fiverows --check` (the monkey runs
// with it):
// - every plant stands on one planting position of the board (the carried one too: it stays the child
//   of the position it left) or is being destroyed, and no dead plant stays;
// - no position holds two plants, and the summary's plant counts agree with the scene;
// - sun and experience are not negative, and no live object sits at a non-finite place;
// - every item lies in the item area, is being carried, is on show in the supply draw, or is worn (in
//   its plant's holder and its list), no plant wears more than three, and none wears a destroyed item;
// - the gold-light jackpot keeps no more prizes alive than its cap;
// - money is not negative and moves only by what coins added and 888 for each gift box;
// - the bond count holds, per bond, each plant kind's number of plants on the lawn carrying it;
// - the sun total moves only by what count routines added and what was spent, and no count routine is
//   stopped before it adds its sun (so several pickups at once, or one during a purchase, lose nothing);
// - a battle stopped by its outcome (lost, or won and not yet gone on) stays stopped, its panel shown;
// - the number of plants changes only as the run statistics record it (plants set on the board, plants
//   the board destroyed); plants a scene's own data holds count from the frame the scene arrived in.
//
// It lives with the board rather than in the executable so the game tests can break the board on purpose.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace fr {

class Engine;
class GameObject;
class Transform;

class InvariantChecker {
 public:
  explicit InvariantChecker(Engine& engine);
  ~InvariantChecker();
  InvariantChecker(const InvariantChecker&) = delete;
  InvariantChecker& operator=(const InvariantChecker&) = delete;

  // The first invariant that does not hold after `frame`, as one line naming it, the object and the
  // frame; empty when all hold.
  std::string Check(std::uint64_t frame);

 private:
  std::string CheckScene(std::uint64_t frame);
  std::string CheckSun(std::uint64_t frame);
  std::string CheckBonds(std::uint64_t frame);
  std::string CheckItems(std::uint64_t frame);
  std::string CheckMoney(std::uint64_t frame);

  Engine& engine_;
  SubscriptionId sceneLoaded_ = 0;
  bool rebase_ = true;
  long long fromScene_ = 0;  // plants the scene held when it arrived, not recorded as set
  bool rebaseSun_ = true;
  long long sunFromScene_ = 0;  // the total when the scene arrived, less what the ledger held then
  long long sunLostBefore_ = 0;
  bool rebaseMoney_ = true;
  long long moneyFromScene_ = 0;  // the money when the scene arrived, less what the ledger held then
  std::vector<Transform*> positions_;
  std::vector<GameObject*> objects_;
};

}  // namespace fr
