#pragma once
// What every bond effect shares: the bond's code and level, the "Applying bond effect" line, and giving
// back what it applied. A plant's statistics always equal what the current levels give: level 0 or below
// (the bond left the board) and the effect's destruction (an emblem's bond taken away) both give back
// everything the effect changed.
#include <string>
#include <utility>

#include "bonds/effects/IBondEffect.h"
#include "platform/core/Behaviour.h"

namespace fr {

class PlantAttack;

class BondEffect : public Behaviour, public IBondEffect {
 public:
  std::string bondName;
  int bondLevel = 0;

  void SetBondLevel(int level) final { bondLevel = level; }

  void Fields(FieldVisitor& v) override;
  void OnDestroy() override;

 protected:
  explicit BondEffect(std::string code) : bondName(std::move(code)) {}

  // Gives back what was applied to `plant`; true when there was something to give back.
  virtual bool Undo(GameObject* plant) = 0;

  // True when the level is 0 or below, after giving back what was applied. `warnWhenNeverSet` logs
  // "Bond level is not set." when no positive level was ever applied.
  bool Dropped(GameObject* plant, bool warnWhenNeverSet);
  void LogApplying(const GameObject* plant) const;
  // The plant's attack controller; null, with the warning the attack bonds give, when it has none.
  static PlantAttack* AttackOrWarn(GameObject* plant);

  // Takes `last` back from `field`, adds `amount` and remembers it.
  template <class T>
  static void Readd(T& field, T& last, T amount) {
    field = field - last + amount;
    last = amount;
  }

 private:
  bool everSet_ = false;
};

}  // namespace fr
