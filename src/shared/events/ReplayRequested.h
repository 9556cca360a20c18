#pragma once
// Published by the run history when the player asks to watch a past run again; whoever plays records
// back subscribes. The path is the record file's, absolute, and it existed when the row was shown. The
// record holds the whole session up to the run's end: the frames before `from` (the run's first) are
// played as fast as they go.
#include <cstdint>
#include <string>

namespace fr {

struct ReplayRequested {
  std::string path;
  std::uint64_t from = 0;
};

}  // namespace fr
