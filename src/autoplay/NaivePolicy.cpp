/*
 * Works out one action per call from the view: panels come first, then buying, and planting only
 * when no card can be bought.
 */
#include "autoplay/NaivePolicy.h"

#include "autoplay/PanelHandling.h"

namespace fr::autoplay {

Action NaivePolicy::Decide(const BoardView& view) {
  if (const auto panel = panels_.Next(view)) return *panel;
  if (!view.battle) return Action::Wait();
  const bool benchFree = PanelHandling::FreeBench(view) != nullptr;
  for (const CardSeen& card : view.cards) {
    if (card.price <= view.sun && benchFree) return Action::Click(card.at);
  }
  // Lawn places in reading order: a column across the rows first, from the house outwards.
  for (const PlaceSeen& from : view.bench) {
    if (from.plant.code.empty() || !PanelHandling::LawnTakes(view, from.plant.code)) continue;
    const PlaceSeen* best = nullptr;
    for (const PlaceSeen& to : view.lawn) {
      if (!to.plant.code.empty()) continue;
      // Column 0, row 3 wins over column 1, row 0.
      if (!best || to.column < best->column || (to.column == best->column && to.row < best->row)) best = &to;
    }
    // A set-aside drop rules out only this pair of places, so the next bench plant may still try
    // the same target.
    if (best && !SetAsideHas(Action::Drag(from.at, best->at))) return Action::Drag(from.at, best->at);
  }
  return Action::Wait();
}

}  // namespace fr::autoplay
