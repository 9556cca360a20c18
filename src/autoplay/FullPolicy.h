#pragma once
// A player who plays to win. In order: put the shovel back if a removal went astray; take the best
// offer; give every row that zombies walk an attacker; bring lawn copies back to the bench where they
// complete three of a kind (merges happen only there); sell what only fills the bench, or a weak kind
// the lawn's kind limit keeps a stronger one out for; plant the bench into the rows that have the least
// firepower; equip items on the best attackers; then shop: copies toward merges first, attackers the lawn
// takes, experience, refreshes. A bank for interest (one sun a wave per 10 held, up to five) is kept
// while every row stands, rising with the level.
#include <optional>
#include <string>

#include "autoplay/Policy.h"

namespace fr::autoplay {

class FullPolicy final : public Policy {
 public:
  Action Decide(const BoardView& view) override;
  // What an enhancement card's text is worth in sun, for choosing among offers.
  static int OfferWorth(const std::string& text);
  // A plant's weight on the board: its tier (the code's first digit) times three per star above one.
  static int Power(const PlantSeen& plant);

 private:
  std::optional<Action> TakeOffer(const BoardView& view) const;
  std::optional<Action> CoverRows(const BoardView& view) const;
  std::optional<Action> Merge(const BoardView& view) const;
  std::optional<Action> Sell(const BoardView& view) const;
  std::optional<Action> PlantBench(const BoardView& view) const;
  std::optional<Action> EquipItem(const BoardView& view) const;
  std::optional<Action> Shop(const BoardView& view) const;
  static int Attackers(const BoardView& view, int row);
  static int Firepower(const BoardView& view, int row);
  static const PlaceSeen* FreeLawn(const BoardView& view, int row);
  static bool Covered(const BoardView& view);
};

}  // namespace fr::autoplay
