#pragma once
// A plant as the zombies see it: what they touch and bite, found at the plant's root. The plant side
// implements it, so the zombies name no plant class.
namespace fr {

class Damageable;

class Edible {
 public:
  // The hit points a bite takes; null for a plant without them.
  virtual Damageable* HitPoints() const = 0;
  // Whether a bite makes the eater sick.
  virtual bool SickensEater() const = 0;

 protected:
  ~Edible() = default;
};

}  // namespace fr
