#pragma once
// Published by a plant's health when its hit points run out, for the board to take the plant away.
namespace fr {

class GameObject;

struct PlantEaten {
  GameObject* plant;
};

}  // namespace fr
