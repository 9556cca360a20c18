#pragma once
// An item special effect for tests: it counts what its item tells it.
#include "equipment/ISpecialEffect.h"
#include "platform/core/Behaviour.h"

namespace fr::test {

class CountingEffect final : public Behaviour, public ISpecialEffect {
 public:
  static constexpr const char* kTypeName = "CountingEffect";
  const ComponentType& type() const override { return ComponentTypeOf<CountingEffect>(); }

  int joined = 0;
  int attacks = 0;
  Item* wornBy = nullptr;
  void Jieru(Item* item) override {
    ++joined;
    wornBy = item;
  }
  void OnItemAttack(Item*) override { ++attacks; }
};

}  // namespace fr::test
