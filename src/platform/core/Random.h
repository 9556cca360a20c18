#pragma once
// One seeded generator for the whole game, so a seeded run repeats exactly. The distributions are our own
// (not <random>'s) so that the sequence is the same with every standard library.
#include <cstdint>
#include <random>

namespace fr {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  static std::uint32_t seed();

  // Uniform integer in [minInclusive, maxExclusive); an empty range gives minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive]; both ends can be drawn.
  static float Range(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1], both ends included.
  static float value();
  // The mapping value() uses: 0 gives 0 and the largest 32-bit value gives exactly 1.
  static float UnitFromBits(std::uint32_t bits);

 private:
  static std::uint32_t NextBits();
};

}  // namespace fr
