#pragma once
// Ranges that content integers are given in their field declarations (see IntRange in Fields.h).
#include <limits>

namespace fr {

// How many things one count in content may make or hold at once (suns a drop spawns, loot copies, live
// prizes): a frame spawns them all, so a count beyond this would stall it.
inline constexpr int kMaxContentCount = 100;
// The largest price or amount content may name; at most this is taken in one step, so sums of a few
// stay within an int.
inline constexpr int kMaxContentAmount = 1'000'000;
// The largest position in a list content may name.
inline constexpr int kMaxContentIndex = 9'999;

}  // namespace fr
