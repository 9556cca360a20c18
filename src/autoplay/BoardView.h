#pragma once
// What a player sees of the battle at one moment, in screen pixels (1920x1080, top-left origin): the
// sun, the level, the shop's cards, the bench, the lawn, the zombies by row, the items and the clickable
// controls of open panels. Read from the scene, never written.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace fr::autoplay {

struct PlantSeen {
  std::string code;  // plant kind; empty for a free place
  int stars = 0;
  int attack = 0;  // attack power, the yardstick of a good attacker
  bool attacks = false;
  int items = 0;
};

struct CardSeen {
  Vector2 at;
  int price = 0;
  std::string code;
  bool attacks = false;
};

struct PlaceSeen {
  Vector2 at;
  int row = -1;     // lawn rows from the top, 0..4; -1 on the bench
  int column = -1;  // lawn columns from the house
  PlantSeen plant;
};

struct BoardView {
  bool battle = false;  // a shop and a lawn are there
  int sun = 0;
  int level = 0;
  int plantLimit = 0;  // distinct kinds the lawn takes
  std::vector<CardSeen> cards;
  std::vector<PlaceSeen> bench;
  std::vector<PlaceSeen> lawn;  // by row, then column
  std::vector<int> zombiesByRow = std::vector<int>(5, 0);
  std::vector<float> nearestZombieX = std::vector<float>(5, 1e9f);  // per row, the zombie nearest the house
  int freeRefreshes = 0;                                            // the badge above the refresh button
  bool shovelCarried = false;
  std::vector<Vector2> items;
  // Open panels' controls, topmost under their own centre: offers, the draw's buttons, the taco.
  std::vector<Vector2> offers;
  std::vector<std::string> offerTexts;  // each offer's own text, as the card reads
  std::vector<Vector2> drawButtons;     // "领取" first when both show, then "收下"
  std::vector<Vector2> taco;
  bool over = false;  // the victory or the lose panel shows

  static BoardView Look();
  int LawnKinds() const;
  bool OnLawn(const std::string& code) const;
  int Count(const std::string& code, int stars) const;  // on the bench and the lawn
};

}  // namespace fr::autoplay
