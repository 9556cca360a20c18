#include "waves/TriggerToKillZombie.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "waves/ZombieHealth.h"

namespace fr {

FR_REGISTER_COMPONENT(TriggerToKillZombie);

void TriggerToKillZombie::OnTriggerEnter2D(Collider2D* other) {
  Log::Info("Trigger entered by: {0}", other->gameObject()->name);
  auto* health = other->GetComponent<ZombieHealth>();
  if (!health) {
    Log::Warning("No ZombieHealth component found on the object that entered the trigger.");
    return;
  }
  Log::Info("Zombie detected, calling Die method.");
  // Die() alone leaves a headless zombie walking on; it must fall and go like any other dead zombie.
  health->Kill();
}

}  // namespace fr
