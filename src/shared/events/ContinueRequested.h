#pragma once
// Published by the menu's continue button with the kept run, once it has been checked to continue here
// (this game's version, this content); whoever plays records back subscribes and continues it.
#include "platform/input/RunRecord.h"

namespace fr {

struct ContinueRequested {
  RunRecord record;
};

}  // namespace fr
