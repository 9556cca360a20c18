#pragma once
// What hears each attack of the plant it sits on (the plant's equipped items), implemented above the
// plants: the plant's attack calls it directly, since it reports a plant without one.
namespace fr {

class AttackListener {
 public:
  virtual void NotifyAllItemsOfAttack() = 0;

 protected:
  ~AttackListener() = default;
};

}  // namespace fr
