#pragma once
// Level tables: each band starts at a level and holds until the next band starts.
#include <cstddef>

namespace fr {

template <class T>
struct LevelBand {
  int from;
  T value;
};

// The value of the last band starting at or below `level`; below every band, the first band's.
template <class T, std::size_t N>
constexpr const T& ForLevel(const LevelBand<T> (&bands)[N], int level) {
  std::size_t i = 0;
  while (i + 1 < N && bands[i + 1].from <= level) ++i;
  return bands[i].value;
}

}  // namespace fr
