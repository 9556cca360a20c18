#pragma once
// A reward that shows for `showTime` seconds where it appeared, then gives the shop `count` free
// refreshes and removes itself. Without the shop it gives nothing and still goes.
#include "platform/core/Behaviour.h"

namespace fr {

class FreeRefreshGift final : public Behaviour {
  FR_COMPONENT(FreeRefreshGift)
 public:
  int count = 1;
  float showTime = 1.0f;

  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  Routine GiveLater();
};

}  // namespace fr
