#pragma once
// Damage scaled by a factor (critical multiplier, distance bonus, a shot's multiplier), truncated towards
// zero. The product is taken in single precision on purpose: an inexact factor such as 2.3 or 0.7 times a
// whole attack rounds to the whole number in float (23, 7) where double precision lands just below it.
#include "platform/core/Math.h"

namespace fr {

inline int ScaleDamage(float factor, int damage) {
  const float product = factor * static_cast<float>(damage);
  return Mathf::TruncToInt(product);
}

// A shot's damage with the bonus per unit of distance to its target: (distance x perUnit + 1) x power.
inline int DistanceDamage(float distance, float perUnit, int power) { return ScaleDamage(distance * perUnit + 1.0f, power); }

}  // namespace fr
