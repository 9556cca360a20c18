#pragma once
// Published by the menu's continue button once the kept run has been checked to continue here; whoever
// plays records back subscribes and takes the run from the config folder's continue slot.
namespace fr {

struct ContinueRequested {};

}  // namespace fr
