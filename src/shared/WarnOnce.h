#pragma once
// A warning about a missing listener or manager that would otherwise repeat at every zombie death or
// attack: logged once per engine for each message, whoever notices the absence first.
#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace fr {

inline void WarnOnce(const char* message) {
  struct Warned {
    std::set<std::string> messages;
  };
  if (HasCurrentServices() && CurrentServices().Get<Warned>().messages.insert(message).second) Log::Warning(message);
}

}  // namespace fr
