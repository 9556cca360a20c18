#pragma once
// What a zombie's bite or a fireball burns: a plant's hit points, as the zombies see them. The plant side
// implements it, so the zombies name no plant class.
namespace fr {

class Damageable {
 public:
  virtual void TakeDamage(int damage) = 0;
  virtual bool IsDead() const = 0;

 protected:
  ~Damageable() = default;
};

}  // namespace fr
