#include "autoplay/FullPolicy.h"

#include <algorithm>
#include <numeric>

#include "autoplay/PanelHandling.h"

namespace fr::autoplay {
namespace {

constexpr int kExperiencePrice = 4;
constexpr int kRefreshPrice = 2;
constexpr int kMaxBank = 10;

int Rows(const BoardView& view) { return static_cast<int>(view.zombiesByRow.size()); }

// A row's need for attackers: its zombies, or a base need so that empty rows are covered too.
int Need(const BoardView& view, int row) { return 1 + 2 * view.zombiesByRow[row]; }

}  // namespace

int FullPolicy::Attackers(const BoardView& view, int row) {
  return static_cast<int>(std::count_if(view.lawn.begin(), view.lawn.end(), [&](const PlaceSeen& p) {
    return p.row == row && p.plant.attacks;
  }));
}

const PlaceSeen* FullPolicy::FreeLawn(const BoardView& view, int row) {
  for (const PlaceSeen& p : view.lawn) {  // by row, then from the house outwards
    if (p.row == row && p.plant.code.empty()) return &p;
  }
  return nullptr;
}

std::optional<Action> FullPolicy::CoverRows(const BoardView& view) const {
  std::vector<int> rows(Rows(view));
  std::iota(rows.begin(), rows.end(), 0);
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return view.zombiesByRow[a] > view.zombiesByRow[b]; });
  for (int row : rows) {
    if (view.zombiesByRow[row] == 0 || Attackers(view, row) > 0) continue;
    const PlaceSeen* to = FreeLawn(view, row);
    if (!to) continue;
    for (const PlaceSeen& from : view.bench) {
      if (from.plant.attacks && PanelHandling::LawnTakes(view, from.plant.code) && !SetAsideHas(Action::Drag(from.at, to->at))) {
        return Action::Drag(from.at, to->at);
      }
    }
    // An attacker from a row without zombies, or from one that has two or more.
    for (const PlaceSeen& from : view.lawn) {
      if (!from.plant.attacks || from.row == row) continue;
      const int there = Attackers(view, from.row);
      if ((view.zombiesByRow[from.row] == 0 || there >= 2) && !SetAsideHas(Action::Drag(from.at, to->at))) {
        return Action::Drag(from.at, to->at);
      }
    }
  }
  return std::nullopt;
}

std::optional<Action> FullPolicy::PlantBench(const BoardView& view) const {
  bool covered = true;
  for (int row = 0; row < Rows(view); ++row) covered = covered && (view.zombiesByRow[row] == 0 || Attackers(view, row) > 0);
  for (const PlaceSeen& from : view.bench) {
    if (from.plant.code.empty() || !PanelHandling::LawnTakes(view, from.plant.code)) continue;
    // Merges happen on the bench: a pair waits there for its third while the rows are held.
    const int onBench = static_cast<int>(std::count_if(view.bench.begin(), view.bench.end(), [&](const PlaceSeen& p) {
      return p.plant.code == from.plant.code && p.plant.stars == from.plant.stars;
    }));
    if (covered && onBench == 2) continue;
    if (from.plant.attacks) {
      // The row that most lacks attackers for its zombies.
      const PlaceSeen* best = nullptr;
      int bestGap = -1000;
      for (int row = 0; row < Rows(view); ++row) {
        const PlaceSeen* to = FreeLawn(view, row);
        const int gap = Need(view, row) - 2 * Attackers(view, row);
        if (to && gap > bestGap) {
          best = to;
          bestGap = gap;
        }
      }
      if (best && !SetAsideHas(Action::Drag(from.at, best->at))) return Action::Drag(from.at, best->at);
    } else {
      // Helpers stand behind the attackers: the free place furthest from the street.
      const PlaceSeen* best = nullptr;
      for (const PlaceSeen& to : view.lawn) {
        if (to.plant.code.empty() && (!best || to.column < best->column)) best = &to;
      }
      if (best && !SetAsideHas(Action::Drag(from.at, best->at))) return Action::Drag(from.at, best->at);
    }
  }
  return std::nullopt;
}

std::optional<Action> FullPolicy::EquipItem(const BoardView& view) const {
  if (view.items.empty()) return std::nullopt;
  const PlaceSeen* best = nullptr;
  auto worth = [](const PlaceSeen& p) { return p.plant.stars * 1000 + p.plant.attack - 300 * p.plant.items; };
  for (const PlaceSeen& p : view.lawn) {
    if (p.plant.attacks && (!best || worth(p) > worth(*best))) best = &p;
  }
  if (!best || SetAsideHas(Action::Drag(view.items.front(), best->at))) return std::nullopt;
  return Action::Drag(view.items.front(), best->at);
}

std::optional<Action> FullPolicy::Shop(const BoardView& view) const {
  bool covered = true;
  for (int row = 0; row < Rows(view); ++row) covered = covered && (view.zombiesByRow[row] == 0 || Attackers(view, row) > 0);
  const bool lawnFull = std::none_of(view.lawn.begin(), view.lawn.end(), [](const PlaceSeen& p) { return p.plant.code.empty(); });
  const bool kindsFull = view.LawnKinds() >= view.plantLimit;
  // A bank for interest once the lawn stands; everything goes into the board while it does not.
  const bool safe = covered && view.LawnKinds() >= std::min(view.plantLimit, 3);
  const int bank = safe ? std::min(kMaxBank, 2 * view.level) : 0;
  const int spendable = view.sun - bank;
  const bool benchFree = PanelHandling::FreeBench(view) != nullptr;
  const CardSeen* best = nullptr;
  int bestScore = 0;
  for (const CardSeen& card : view.cards) {
    if (card.price > view.sun || !benchFree) continue;
    const int owned = static_cast<int>(std::count_if(view.bench.begin(), view.bench.end(), [&](const PlaceSeen& p) {
      return p.plant.code == card.code && p.plant.stars == 1;
    }));
    int score = 0;
    if (owned > 0) score += 6 + 4 * owned;  // toward a merge (three of a kind)
    if (PanelHandling::LawnTakes(view, card.code)) score += card.attacks ? 5 : 2;
    if (!covered && card.attacks) score += 6;
    // A merge is worth the bank; anything else only spends above it.
    if (owned == 0 && card.price > spendable) continue;
    score -= card.price / 2;
    if (score > bestScore) {
      best = &card;
      bestScore = score;
    }
  }
  if (best) return Action::Click(best->at);
  if (kindsFull && lawnFull && spendable >= kExperiencePrice && view.level < 10) return Action::Press(KeyCode::F);
  if (kindsFull && spendable >= kExperiencePrice + kRefreshPrice && view.level < 10) return Action::Press(KeyCode::F);
  if (spendable >= kRefreshPrice + 1 && benchFree) return Action::Press(KeyCode::D);
  return std::nullopt;
}

Action FullPolicy::Decide(const BoardView& view) {
  if (const auto panel = panels_.Next(view)) return *panel;
  if (!view.battle) return Action::Wait();
  for (auto step : {&FullPolicy::CoverRows, &FullPolicy::PlantBench, &FullPolicy::EquipItem, &FullPolicy::Shop}) {
    if (const auto action = (this->*step)(view)) return *action;
  }
  return Action::Wait();
}

}  // namespace fr::autoplay
