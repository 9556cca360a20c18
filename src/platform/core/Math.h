/*
 * Plain value types and free functions for 2D game arithmetic, with nothing shared between calls.
 * Interpolation clamps its fraction unless the name says otherwise, and the stepping functions
 * stop at their target. Conversions to int and the saturating integer operations all go through
 * SaturateToInt, which keeps every result in range.
 */
#pragma once
// Small value types shared by the engine and the game: vectors, colours and the Mathf helpers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace fr {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Skips the square root; enough for comparing lengths, as long as the other side is squared too.
  float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const {
    const float m = magnitude();
    // A vector of length 1e-5 or less gives zero instead of dividing by almost nothing; (3, 4)
    // gives (0.6, 0.8).
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // The clamp keeps the result between a and b: t = 1.5 gives b.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    const Vector2 d{target.x - current.x, target.y - current.y};
    const float m = d.magnitude();
    // Returns the target itself when it is within reach, so repeated steps end exactly there. From
    // (0, 0) to (3, 4) with maxDelta 2, the length is 5 and the step lands on (1.2, 1.6). The zero
    // test matters for a negative maxDelta, where the first test fails and the division would be
    // by zero.
    if (m <= maxDelta || m == 0.0f) return target;
    return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta};
  }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Exact comparison of each component, without tolerance.
  friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // The game is 2D: a Vector2 widens with z = 0 and a Vector3 narrows by dropping z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
  // Both conversions are implicit, so a sum of a Vector2 and a Vector3 fits both operators equally
  // and does not compile; convert one side first.
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Includes z, so points that coincide in 2D can still be apart; narrow to Vector2 for the flat
  // distance.
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
};

// Channels may exceed 1: a material colour above 1 brightens (hit flash).
struct Color {
  // The default is opaque white, which leaves a colour unchanged when multiplied with it.
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  static Color Lerp(Color x, Color y, float t) {
    // Only t is clamped, so channels above 1 survive the blend.
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  Color clamped() const {
    return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f), std::clamp(a, 0.0f, 1.0f)};
  }
  // Alpha multiplies too: two colours at alpha 0.5 give 0.25.
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr bool operator==(Color x, Color y) = default;
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline float Abs(float v) { return std::fabs(v); }
// The lowest int has no positive counterpart and negating it would overflow, so it gives the
// highest int.
inline int Abs(int v) { return v < 0 ? (v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -v) : v; }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
// Zero counts as positive: the result is 1 or -1, never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// NaN fails both comparisons and comes out unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// An empty range gives 0 instead of dividing by zero. A reversed range works: from 20 to 10, the
// value 15 gives -5 / -10 = 0.5.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float current, float target, float maxDelta) {
  // Stops overshoot: from 9 towards 10 by 3 gives 10, while from 0 it gives 3.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
inline bool Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude, so about 0.001 near 1000. The tiny floor
  // lets two zeros pass the strict comparison; against zero, even 1e-7 counts as different.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.17549435e-38f * 8.0f);
}
// Flooring wraps negative input upwards: Repeat(-1, 3) is -1 + 3 = 2, where fmod would give -1.
// The clamp catches rounding just outside the range. length must not be zero.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// A double converted to int32 saturates at the range and maps NaN to 0, so no conversion is undefined.
inline int SaturateToInt(double v) {
  // NaN is tested first because it would fail both range tests and reach the cast.
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
// Truncation towards zero, as fractional damage is.
inline int TruncToInt(double v) { return SaturateToInt(std::trunc(v)); }
// Differs from truncation below zero: -1.5 floors to -2 but truncates to -1.
inline int FloorToInt(double v) { return SaturateToInt(std::floor(v)); }
inline int CeilToInt(double v) { return SaturateToInt(std::ceil(v)); }
// Round half to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
inline float Round(float v) { return static_cast<float>(std::nearbyint(static_cast<double>(v))); }
inline int RoundToInt(double v) {
  return SaturateToInt(std::nearbyint(v));  // the default rounding mode is to nearest, ties to even
}
// 32-bit integer arithmetic that saturates instead of wrapping.
inline int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<double>(a) + b); }
inline int SaturatingSub(int a, int b) { return SaturateToInt(static_cast<double>(a) - b); }
// A double holds every product in the int range exactly; larger ones may round, but they saturate
// anyway. 100000 * 100000 gives 2147483647.
inline int SaturatingMul(int a, int b) { return SaturateToInt(static_cast<double>(a) * b); }
}  // namespace Mathf

}  // namespace fr
