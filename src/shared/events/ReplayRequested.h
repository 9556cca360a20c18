#pragma once
// Published by the run history when the player asks to watch a past run again; whoever plays records
// back subscribes. The path is the record file's, absolute, and it existed when the row was shown.
#include <string>

namespace fr {

struct ReplayRequested {
  std::string path;
};

}  // namespace fr
