#pragma once
// A counter singleton that others only notify: when it is missing the caller skips its call, and the
// absence is logged once per engine rather than on every zombie death or attack.
#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace fr {

template <class T>
T* InstanceOrWarnOnce(const char* message) {
  T* instance = T::Instance();
  struct Warned {
    bool done = false;
  };
  if (!instance && HasCurrentServices()) {
    bool& done = CurrentServices().Get<Warned>().done;
    if (!done) Log::Warning(message);
    done = true;
  }
  return instance;
}

}  // namespace fr
