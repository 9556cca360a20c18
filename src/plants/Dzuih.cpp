#include "plants/Dzuih.h"

#include "plants/PlantAttack.h"
#include "plants/PlantHealth.h"
#include "plants/Plantsx.h"
#include "plants/Zwjc.h"
#include "platform/render/Animator.h"
#include "waves/ZombieHealth.h"

namespace fr {

FR_REGISTER_COMPONENT(Dzuih);

namespace {
const int kShoot = Animator::ParameterId("Shoot");
const int kJujue = Animator::ParameterId("Jujue");
const int kJSpeed = Animator::ParameterId("JSpeed");
}  // namespace

void Dzuih::Fields(FieldVisitor& v) {
  Field(v, "plantAttack", plantAttack);
  Field(v, "plantsx", plantsx);
  Field(v, "equipmentManager", equipmentManager);
  Field(v, "storedHealth", storedHealth);
}

void Dzuih::Methods(MethodBinder& m) {
  m.Method("Attack", &Dzuih::Attack);
  m.Method("Chewing", &Dzuih::Chewing);
  m.Method("AddPower", &Dzuih::AddPower);
}

void Dzuih::Start() {
  animator.Reset(GetComponent<Animator>());
  if (!plantAttack) plantAttack.Reset(GetComponent<PlantAttack>());
  if (!plantsx) plantsx.Reset(GetComponent<Plantsx>());
  // A flower bought later starts with what all swallowed zombies have added so far.
  if (plantsx) plantsx->attackPower += Zwjc::Instance()->GetAddPower();
}

void Dzuih::UpdateCurrentTarget() {
  currentTargetHealth.Reset(plantAttack ? plantAttack->GetDetectedTargetHealth() : nullptr);
  // The detection is as old as the attack cycle: the zombie may have died or been swallowed since.
  if (currentTargetHealth && (currentTargetHealth->isDead || currentTargetHealth->HasDied())) currentTargetHealth.Reset();
}

void Dzuih::Attack() {
  UpdateCurrentTarget();
  if (!currentTargetHealth) {
    // A bite on nothing ends the bite, so the flower does not keep snapping at the air.
    if (animator) animator->SetBool(kShoot, false);
    return;
  }
  storedHealth = static_cast<float>(currentTargetHealth->currentHealth);
  currentTargetHealth->Diesj();
  if (animator) animator->SetBool(kJujue, true);
}

void Dzuih::Chewing() {
  if (animator) animator->SetBool(kShoot, false);
  const int attack = plantsx ? plantsx->attackPower : 0;
  // Without any bite power one chew finishes the meal, rather than chewing for ever.
  storedHealth = attack > 0 ? storedHealth - static_cast<float>(attack) : 0.0f;
  if (storedHealth <= 0.0f) {
    if (animator) animator->SetBool(kJujue, false);
    storedHealth = 0.0f;
  }
  if (equipmentManager) equipmentManager->NotifyAllItemsOfAttack();
  if (auto* health = GetComponent<PlantHealth>()) health->StealLife();
  if (plantAttack && plantAttack->coun) {
    ++plantAttack->attackCount;
    if (plantAttack->attackCount >= plantAttack->attackThreshold) plantAttack->OnAttackThresholdReached();
  }
  UpdateAnimationSpeed();
}

void Dzuih::UpdateAnimationSpeed() {
  if (!animator) return;
  const float speed = plantsx ? plantsx->attackSpeed : 1.0f;
  animator->SetFloat(kJSpeed, (speed - 1.0f) * 0.5f + 1.0f);
}

void Dzuih::AddPower() {
  Zwjc::Instance()->IncreaseAddPower();
  if (plantsx) plantsx->attackPower += 1;
}

}  // namespace fr
