#pragma once
// A player who plays to win: first every row that zombies walk gets an attacker (from the bench, or moved
// from a row that can spare one), then the bench goes onto the lawn, items go onto the best attackers,
// and sun buys toward merges and attackers; experience and refreshes wait for what is left once a bank
// for interest is kept on a safe board.
#include <optional>

#include "autoplay/Policy.h"

namespace fr::autoplay {

class FullPolicy final : public Policy {
 public:
  Action Decide(const BoardView& view) override;

 private:
  std::optional<Action> CoverRows(const BoardView& view) const;
  std::optional<Action> PlantBench(const BoardView& view) const;
  std::optional<Action> EquipItem(const BoardView& view) const;
  std::optional<Action> Shop(const BoardView& view) const;
  static int Attackers(const BoardView& view, int row);
  static const PlaceSeen* FreeLawn(const BoardView& view, int row);
};

}  // namespace fr::autoplay
