#pragma once
// What every player does first, whatever its skill: stops at the end, takes an offer, collects the
// supply draw, opens the taco; and the board rules both players plan by.
#include <optional>
#include <string>

#include "autoplay/Action.h"
#include "autoplay/BoardView.h"

namespace fr::autoplay {

class PanelHandling {
 public:
  // The supply draw is taken once ("领取"), then the panel closed ("收下").
  std::optional<Action> Next(const BoardView& view);
  static const PlaceSeen* FreeBench(const BoardView& view);
  // Whether the lawn takes one more plant of `code`: a kind already there (below five of it) or room for a new kind.
  static bool LawnTakes(const BoardView& view, const std::string& code);

 private:
  bool drawTaken_ = false;
};

}  // namespace fr::autoplay
