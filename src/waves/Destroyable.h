#pragma once
#include "platform/core/Event.h"

namespace fr {

// Something that tells when it no longer counts for its wave. OnDestroyed may be raised several times
// for one object; listeners tolerate repeats.
class Destroyable {
 public:
  static constexpr const char* kTypeName = "Destroyable";
  virtual ~Destroyable() = default;
  virtual Event<>& OnDestroyed() = 0;
};

}  // namespace fr
