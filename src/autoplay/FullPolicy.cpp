#include "autoplay/FullPolicy.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <numeric>

#include "autoplay/PanelHandling.h"

namespace fr::autoplay {
namespace {

constexpr int kExperiencePrice = 4;
constexpr int kRefreshPrice = 2;
constexpr int kTopBank = 50;  // the fifth sunflower
constexpr int kTopLevel = 10;
constexpr float kDangerX = 1000;  // a zombie this far into the lawn presses its row

int Rows(const BoardView& view) { return static_cast<int>(view.zombiesByRow.size()); }

int Tier(const std::string& code) { return code.empty() ? 0 : std::max(1, code[0] - '0'); }

int FreeBenchPlaces(const BoardView& view) {
  return static_cast<int>(std::count_if(view.bench.begin(), view.bench.end(), [](const PlaceSeen& p) { return p.plant.code.empty(); }));
}

int OnBench(const BoardView& view, const std::string& code, int stars) {
  return static_cast<int>(std::count_if(view.bench.begin(), view.bench.end(),
                                        [&](const PlaceSeen& p) { return p.plant.code == code && p.plant.stars == stars; }));
}

// A group of three waits for its merge (or is merging): its plants stay where they are.
bool MergePending(const BoardView& view, const PlantSeen& plant) { return plant.stars < 3 && view.Count(plant.code, plant.stars) >= 3; }

// What all plants of a kind on the board are worth; helpers count half, for they do not fight.
int KindWorth(const BoardView& view, const std::string& code) {
  int worth = 0;
  for (const auto* list : {&view.bench, &view.lawn}) {
    for (const PlaceSeen& p : *list) {
      if (p.plant.code == code) worth += FullPolicy::Power(p.plant) * (p.plant.attacks ? 2 : 1);
    }
  }
  return worth;
}

// The number written right before (at the first mention that has one) or after `marker` in a card's
// text, 0 without one.
int NumberBefore(const std::string& text, const std::string& marker) {
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
    std::size_t start = at;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1]))) --start;
    if (start != at) return std::stoi(text.substr(start, at - start));
  }
  return 0;
}

int NumberAfter(const std::string& text, const std::string& marker) {
  const std::size_t at = text.find(marker);
  if (at == std::string::npos) return 0;
  const std::size_t start = at + marker.size();
  std::size_t end = start;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  return end == start ? 0 : std::stoi(text.substr(start, end - start));
}

bool Danger(const BoardView& view) {
  return std::any_of(view.nearestZombieX.begin(), view.nearestZombieX.end(), [](float x) { return x < kDangerX; });
}

}  // namespace

int FullPolicy::Power(const PlantSeen& plant) {
  int power = Tier(plant.code);
  for (int s = 1; s < plant.stars; ++s) power *= 3;
  return power;
}

int FullPolicy::OfferWorth(const std::string& text) {
  // Sun per wave pays over the rest of the battle; experience is worth its price; a free refresh a bit
  // less than its price, since not every refresh is wanted; a chance per draw over some fifty draws.
  int worth = 14 * NumberAfter(text, "每波多掉落") + NumberBefore(text, "点经验") + NumberBefore(text, "次免费刷新") +
              NumberBefore(text, "%几率") + 5 * NumberAfter(text, "前");
  if (text.find("全部可升级为双子") != std::string::npos) worth += 5 * 5;
  return worth;
}

int FullPolicy::Attackers(const BoardView& view, int row) {
  return static_cast<int>(
      std::count_if(view.lawn.begin(), view.lawn.end(), [&](const PlaceSeen& p) { return p.row == row && p.plant.attacks; }));
}

int FullPolicy::Firepower(const BoardView& view, int row) {
  int power = 0;
  for (const PlaceSeen& p : view.lawn) {
    if (p.row == row && p.plant.attacks) power += Power(p.plant);
  }
  return power;
}

const PlaceSeen* FullPolicy::FreeLawn(const BoardView& view, int row) {
  for (const PlaceSeen& p : view.lawn) {  // by row, then from the house outwards
    if (p.row == row && p.plant.code.empty()) return &p;
  }
  return nullptr;
}

bool FullPolicy::Covered(const BoardView& view) {
  for (int row = 0; row < Rows(view); ++row) {
    if (Attackers(view, row) == 0) return false;
  }
  return true;
}

std::optional<Action> FullPolicy::TakeOffer(const BoardView& view) const {
  if (view.offers.empty()) return std::nullopt;
  std::size_t best = 0;
  for (std::size_t i = 1; i < view.offers.size() && i < view.offerTexts.size(); ++i) {
    if (OfferWorth(view.offerTexts[i]) > OfferWorth(view.offerTexts[best])) best = i;
  }
  return Action::Click(view.offers[best]);
}

std::optional<Action> FullPolicy::CoverRows(const BoardView& view) const {
  // The rows zombies walk, the one whose zombie is nearest the house first: each wants an attacker more
  // than its zombies (three at most), from the bench or from a row that no zombie walks.
  auto wanted = [&](int row) { return view.zombiesByRow[row] == 0 ? 0 : std::min(3, 1 + view.zombiesByRow[row]); };
  std::vector<int> rows(Rows(view));
  std::iota(rows.begin(), rows.end(), 0);
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return view.nearestZombieX[a] < view.nearestZombieX[b]; });
  for (int row : rows) {
    if (Attackers(view, row) >= wanted(row)) continue;
    const PlaceSeen* to = FreeLawn(view, row);
    if (!to) continue;
    for (const PlaceSeen& from : view.bench) {
      if (from.plant.attacks && !MergePending(view, from.plant) && PanelHandling::LawnTakes(view, from.plant.code) &&
          !SetAsideHas(Action::Drag(from.at, to->at))) {
        return Action::Drag(from.at, to->at);
      }
    }
    // The strongest attacker a quiet row can spare (an uncovered row takes its first from any row that has two).
    const PlaceSeen* best = nullptr;
    for (const PlaceSeen& from : view.lawn) {
      if (!from.plant.attacks || from.row == row || SetAsideHas(Action::Drag(from.at, to->at))) continue;
      const int there = Attackers(view, from.row);
      const bool spare = view.zombiesByRow[from.row] == 0 || (Attackers(view, row) == 0 && there >= 2 && there > wanted(from.row));
      if (spare && (!best || Power(from.plant) > Power(best->plant))) best = &from;
    }
    if (best) return Action::Drag(best->at, to->at);
  }
  return std::nullopt;
}

std::optional<Action> FullPolicy::Merge(const BoardView& view) const {
  const PlaceSeen* free = PanelHandling::FreeBench(view);
  if (!free) return std::nullopt;
  // Two-star groups first: a three-star plant is worth nine cards.
  for (int stars = 2; stars >= 1; --stars) {
    for (const PlaceSeen& from : view.lawn) {
      const PlantSeen& p = from.plant;
      if (p.code.empty() || p.stars != stars || !MergePending(view, p) || OnBench(view, p.code, stars) >= 3) continue;
      if (!SetAsideHas(Action::Drag(from.at, free->at))) return Action::Drag(from.at, free->at);
    }
  }
  return std::nullopt;
}

std::optional<Action> FullPolicy::Sell(const BoardView& view) const {
  // The weakest kind on the lawn, the one to give up for a stronger kind.
  const PlaceSeen* weakest = nullptr;
  for (const PlaceSeen& p : view.lawn) {
    if (p.plant.code.empty()) continue;
    const int w = KindWorth(view, p.plant.code);
    if (!weakest || w < KindWorth(view, weakest->plant.code) ||
        (w == KindWorth(view, weakest->plant.code) && Power(p.plant) < Power(weakest->plant))) {
      weakest = &p;
    }
  }
  const int weakestWorth = weakest ? KindWorth(view, weakest->plant.code) : 0;
  const bool kindsFull = view.LawnKinds() >= view.plantLimit;
  // The kind limit keeps a stronger attacker on the bench: the weakest kind on the lawn makes room, one
  // plant at a time, unless it is the only attacker of a row that zombies walk.
  if (kindsFull && weakest) {
    for (const PlaceSeen& p : view.bench) {
      if (p.plant.code.empty() || !p.plant.attacks || view.OnLawn(p.plant.code) || MergePending(view, p.plant)) continue;
      if (KindWorth(view, p.plant.code) <= weakestWorth) continue;
      if (weakest->plant.attacks && view.zombiesByRow[weakest->row] > 0 && Attackers(view, weakest->row) <= 1) break;
      return Action::Shovel(weakest->at);
    }
  }
  // A bench nearly full: what neither merges, nor fits the lawn, nor would replace a kind there goes; a
  // merge that waits for a place on a full bench takes the place of the weakest plant outside a group.
  const int free = FreeBenchPlaces(view);
  if (free > 1) return std::nullopt;
  bool mergeWaits = false;
  for (const PlaceSeen& p : view.lawn) mergeWaits = mergeWaits || (!p.plant.code.empty() && MergePending(view, p.plant));
  const PlaceSeen* worst = nullptr;
  const PlaceSeen* weakestOnBench = nullptr;
  for (const PlaceSeen& p : view.bench) {
    if (p.plant.code.empty() || MergePending(view, p.plant)) continue;
    if (!weakestOnBench || Power(p.plant) < Power(weakestOnBench->plant)) weakestOnBench = &p;
    if (PanelHandling::LawnTakes(view, p.plant.code) || view.Count(p.plant.code, p.plant.stars) >= 2) continue;
    if (p.plant.attacks && KindWorth(view, p.plant.code) > weakestWorth) continue;
    if (!worst || Power(p.plant) < Power(worst->plant)) worst = &p;
  }
  if (worst) return Action::Shovel(worst->at);
  if (free == 0 && mergeWaits && weakestOnBench) return Action::Shovel(weakestOnBench->at);
  return std::nullopt;
}

std::optional<Action> FullPolicy::PlantBench(const BoardView& view) const {
  for (const PlaceSeen& from : view.bench) {
    if (from.plant.code.empty() || MergePending(view, from.plant) || !PanelHandling::LawnTakes(view, from.plant.code)) continue;
    const PlaceSeen* best = nullptr;
    if (from.plant.attacks) {
      // The row with the least firepower for its zombies, nearest the house.
      int bestNeed = 0;
      for (int row = 0; row < Rows(view); ++row) {
        const PlaceSeen* to = FreeLawn(view, row);
        const int need = 4 * view.zombiesByRow[row] - Firepower(view, row);
        if (to && (!best || need > bestNeed)) {
          best = to;
          bestNeed = need;
        }
      }
    } else {
      // Helpers stand behind the attackers: the free place furthest from the street.
      for (const PlaceSeen& to : view.lawn) {
        if (to.plant.code.empty() && (!best || to.column < best->column)) best = &to;
      }
    }
    if (best && !SetAsideHas(Action::Drag(from.at, best->at))) return Action::Drag(from.at, best->at);
  }
  return std::nullopt;
}

std::optional<Action> FullPolicy::EquipItem(const BoardView& view) const {
  if (view.items.empty()) return std::nullopt;
  const PlaceSeen* best = nullptr;
  auto worth = [](const PlaceSeen& p) { return Power(p.plant) * 1000 + p.plant.attack; };
  for (const PlaceSeen& p : view.lawn) {
    if (p.plant.attacks && p.plant.items < 3 && (!best || worth(p) > worth(*best))) best = &p;
  }
  if (!best || SetAsideHas(Action::Drag(view.items.front(), best->at))) return std::nullopt;
  return Action::Drag(view.items.front(), best->at);
}

std::optional<Action> FullPolicy::Shop(const BoardView& view) const {
  // A bank for interest while every row stands, rising with the level; everything into the board while not.
  const bool safe = Covered(view) && !Danger(view);
  const int bank = safe ? std::min(kTopBank, 10 * (view.level - 2)) : 0;
  const int spendable = view.sun - bank;
  const int freeBench = FreeBenchPlaces(view);
  const CardSeen* best = nullptr;
  int bestScore = 0;
  for (const CardSeen& card : view.cards) {
    if (card.price > view.sun || freeBench == 0 || card.code.empty()) continue;
    const int pairs = view.Count(card.code, 1);
    const int higher = view.Count(card.code, 2) + view.Count(card.code, 3);
    const bool owned = pairs + higher > 0;
    const bool placeable = PanelHandling::LawnTakes(view, card.code);
    if (!owned && (!placeable || !card.attacks)) continue;
    // Completing three of a kind may dip into the bank; anything else spends only above it.
    if (pairs % 3 != 2 && card.price > spendable) continue;
    // Keep a place for the third of a pair.
    if (freeBench == 1 && pairs % 3 != 2 && !placeable) continue;
    const int score = 2 * Tier(card.code) + (card.attacks ? 6 : 0) + 10 * (pairs % 3) + 4 * higher + (placeable ? 3 : 0) - card.price;
    if (score > bestScore) {
      best = &card;
      bestScore = score;
    }
  }
  if (best) return Action::Click(best->at);
  if (view.freeRefreshes > 0 && freeBench >= 2) return Action::Press(KeyCode::D);
  // Rows without an attacker: look for attackers before anything else.
  if (!Covered(view) && view.sun >= kRefreshPrice + 1 && freeBench >= 2) return Action::Press(KeyCode::D);
  const bool room = std::any_of(view.lawn.begin(), view.lawn.end(), [](const PlaceSeen& p) { return p.plant.code.empty(); });
  if (view.level < kTopLevel && room && spendable >= kExperiencePrice && (view.level < 6 || spendable >= 2 * kExperiencePrice)) {
    return Action::Press(KeyCode::F);
  }
  if (spendable >= kRefreshPrice + 2 && freeBench >= 2) return Action::Press(KeyCode::D);
  return std::nullopt;
}

Action FullPolicy::Decide(const BoardView& view) {
  if (view.over) return Action::Stop();
  if (view.shovelCarried) return Action::Press(KeyCode::E);  // a removal that missed: put the shovel back
  if (const auto offer = TakeOffer(view)) return *offer;
  if (const auto panel = panels_.Next(view)) return *panel;
  if (!view.battle) return Action::Wait();
  for (auto step : {&FullPolicy::CoverRows, &FullPolicy::Merge, &FullPolicy::Sell, &FullPolicy::PlantBench, &FullPolicy::EquipItem,
                    &FullPolicy::Shop}) {
    if (const auto action = (this->*step)(view)) return *action;
  }
  return Action::Wait();
}

}  // namespace fr::autoplay
