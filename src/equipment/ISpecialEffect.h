#pragma once
// What an item's special effect hears of its item: once, when the item has been equipped (its wearer is
// the item's plant from then on), on every attack of the wearer, and when the item leaves its wearer.
namespace fr {

class Item;

class ISpecialEffect {
 public:
  virtual ~ISpecialEffect() = default;
  virtual void OnItemAttack(Item* item) = 0;
  virtual void Jieru(Item* item) = 0;
  // The item has been taken off (its plant's numbers are already back): an effect that changed the
  // wearer beyond the item's own bonuses takes that back here. Most effects change nothing lasting.
  virtual void OnItemRemoved(Item*) {}
};

}  // namespace fr
