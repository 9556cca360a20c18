#pragma once
// A counter singleton that others only notify: when it is missing the caller skips its call, and the
// absence is logged once per engine rather than on every zombie death or attack.
#include "shared/WarnOnce.h"

namespace fr {

template <class T>
T* InstanceOrWarnOnce(const char* message) {
  T* instance = T::Instance();
  if (!instance) WarnOnce(message);
  return instance;
}

}  // namespace fr
