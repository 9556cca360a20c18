#pragma once
// The boss's fireball: it rolls left along its row, burns each plant it touches once, and is gone at the
// house end of the lawn or once it has burned out. It reports itself gone (also when its boss takes it
// along), so the wave that spawned it never waits on it.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Fwd.h"
#include "shared/Damageable.h"
#include "waves/Destroyable.h"

namespace fr {

class Fireball final : public Behaviour, public Destroyable {
  FR_COMPONENT(Fireball)
 public:
  float speed = 3.0f;  // units per second, leftwards
  int damage = 300;    // to each plant it burns
  int burns = 3;       // plants it burns before it burns out
  float endX = -7.5f;  // world x at which it has left the lawn
  const AudioClip* burnSound = nullptr;

  Event<>& OnDestroyed() override { return onDestroyed_; }

  void Fields(FieldVisitor& v) override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnDestroy() override;

 private:
  void Gone();

  std::vector<Ref<Damageable>> burned_;
  Event<> onDestroyed_;
  bool gone_ = false;
};

}  // namespace fr
