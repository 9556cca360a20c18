#pragma once
// How a player chooses: from what it sees, the next action. An action that changed nothing after a few
// tries (a drop the lawn refuses, an item no plant takes) is set aside for a while, so that a player
// does not stand still repeating it.
#include <vector>

#include "autoplay/Action.h"
#include "autoplay/BoardView.h"
#include "autoplay/PanelHandling.h"

namespace fr::autoplay {

class Policy {
 public:
  virtual ~Policy() = default;
  virtual Action Decide(const BoardView& view) = 0;
  void SetAside(const Action& action) { setAside_.push_back(action); }
  void ForgetSetAside() { setAside_.clear(); }

 protected:
  PanelHandling panels_;
  bool SetAsideHas(const Action& a) const {
    for (const Action& b : setAside_) {
      if (a.kind == b.kind && a.from == b.from && a.to == b.to && a.key == b.key) return true;
    }
    return false;
  }

 private:
  std::vector<Action> setAside_;
};

}  // namespace fr::autoplay
