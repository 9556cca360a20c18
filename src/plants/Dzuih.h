#pragma once
// The big-mouth flower: its attack controller finds and paces the bite; the bite (Attack) swallows the
// detected zombie whole, each chew (Chewing) grinds its remaining health by the plant's attack and counts
// as one attack, and every zombie swallowed (AddPower) raises the attack of all big-mouth flowers.
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"
#include "shared/AttackListener.h"

namespace fr {

class PlantAttack;
class Plantsx;
class ZombieHealth;

class Dzuih final : public Behaviour {
  FR_COMPONENT(Dzuih)
 public:
  Ref<PlantAttack> plantAttack;
  Ref<Plantsx> plantsx;
  Ref<AttackListener> equipmentManager;
  Ref<ZombieHealth> currentTargetHealth;
  float storedHealth = 0.0f;
  Ref<Animator> animator;

  void Attack();
  void Chewing();
  void AddPower();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;

 private:
  void UpdateCurrentTarget();
  void UpdateAnimationSpeed();
};

}  // namespace fr
