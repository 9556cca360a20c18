#pragma once
// What an item's special effect hears of its item: once, when the item has been equipped (its wearer is
// the item's plant from then on), and on every attack of the wearer.
namespace fr {

class Item;

class ISpecialEffect {
 public:
  virtual ~ISpecialEffect() = default;
  virtual void Jieru(Item* item) = 0;
  virtual void OnItemAttack(Item* item) = 0;
};

}  // namespace fr
