/*
 * Draws all numbers from one shared Mersenne Twister engine and shapes them into integers and
 * floats. The order of draws decides every later result, so adding or removing one shifts the rest
 * of a seeded run.
 */
#include "platform/core/Random.h"

#include <limits>

namespace fr {
namespace {

struct Generator {
  std::mt19937 engine{5489u};
  std::uint32_t seed = 5489u;
};

Generator& State() {
  static Generator g;
  return g;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
  State().seed = seed;
  State().engine.seed(seed);
}

std::uint32_t Random::seed() { return State().seed; }

std::uint32_t Random::NextBits() { return static_cast<std::uint32_t>(State().engine()); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits because the distance between two ints can exceed the int range.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely: drop the top partial block of the 32-bit range.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  // With a span of 10, limit is 4294967290, so the top six values are drawn again. One call may
  // therefore use several draws, while an empty range uses none.
  std::uint64_t bits;
  do {
    bits = NextBits();
  } while (bits >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(bits % span));
}

float Random::UnitFromBits(std::uint32_t bits) {
  return static_cast<float>(static_cast<double>(bits) / std::numeric_limits<std::uint32_t>::max());
}

float Random::value() { return UnitFromBits(NextBits()); }

float Random::Range(float minInclusive, float maxInclusive) {
  const float t = value();
  if (t >= 1.0f) return maxInclusive;  // exact top end, free of rounding
  return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace fr
