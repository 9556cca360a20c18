#pragma once
// A bond effect for tests, under any type name: it remembers the last level it was given and how often
// it was applied. RegisterTestBondEffect<"Name">() registers one name once.
#include <algorithm>
#include <cstddef>

#include "bonds/effects/IBondEffect.h"
#include "platform/core/Behaviour.h"

namespace fr::test {

template <std::size_t N>
struct EffectName {
  char value[N];
  constexpr EffectName(const char (&name)[N]) { std::copy_n(name, N, value); }  // NOLINT: a literal converts
};

template <EffectName Name>
class TestBondEffect final : public Behaviour, public IBondEffect {
 public:
  static constexpr const char* kTypeName = Name.value;
  const ComponentType& type() const override { return ComponentTypeOf<TestBondEffect>(); }

  int level = -1;  // none given yet
  int applied = 0;
  void SetBondLevel(int bondLevel) override { level = bondLevel; }
  void ApplyEffect(GameObject*) override { ++applied; }
};

// Leaves a name the game already registers alone.
template <EffectName Name>
void RegisterTestBondEffect() {
  if (!TypeRegistry::Find(Name.value)) TypeRegistry::Register(ComponentTypeOf<TestBondEffect<Name>>());
}

}  // namespace fr::test
