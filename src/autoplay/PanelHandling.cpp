/*
 * Answers open panels in a fixed order and tells the policies where a plant can go; only the draw
 * needs memory between calls.
 */
#include "autoplay/PanelHandling.h"

#include <algorithm>

namespace fr::autoplay {

std::optional<Action> PanelHandling::Next(const BoardView& view) {
  if (view.over) return Action::Stop();
  if (!view.offers.empty()) return Action::Click(view.offers.front());
  if (view.drawButtons.empty()) {
    drawTaken_ = false;
  } else {
    // With two buttons the first call clicks the front one and later calls the back one, until the
    // buttons vanish and the flag resets.
    const bool take = !drawTaken_ && view.drawButtons.size() > 1;
    drawTaken_ = true;
    return Action::Click(take ? view.drawButtons.front() : view.drawButtons.back());
  }
  if (!view.taco.empty()) return Action::Click(view.taco.front());
  return std::nullopt;
}

const PlaceSeen* PanelHandling::FreeBench(const BoardView& view) {
  for (const PlaceSeen& p : view.bench) {
    if (p.plant.code.empty()) return &p;
  }
  return nullptr;
}

bool PanelHandling::LawnTakes(const BoardView& view, const std::string& code) {
  const auto n = std::count_if(view.lawn.begin(), view.lawn.end(), [&](const PlaceSeen& p) { return p.plant.code == code; });
  // A kind already there skips the kind limit: a fifth plant fits, a sixth does not.
  if (n > 0) return n < 5;
  return view.LawnKinds() < view.plantLimit;
}

}  // namespace fr::autoplay
