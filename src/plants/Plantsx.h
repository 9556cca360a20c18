#pragma once
// A plant's attribute record: names, kind code, bonds, combat statistics and the derived attack speed.
// (The equipped items join with the item system.)
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace fr {

class PlantAttack;
class PlantHealth;

class Plantsx final : public Behaviour {
  FR_COMPONENT(Plantsx)
 public:
  const Sprite* targetSprite = nullptr;
  std::string plantname;
  std::string xsname;
  std::string gn;
  std::string plantCode;
  int plantIndex = 0;
  std::vector<std::string> bonds;
  int health = 100;
  int attackPower = 10;
  float attackSpeed = 0.0f;
  float baseSpeed = 1.0f;
  float addSpeed = 0.0f;
  float criticalRate = 0.1f;
  float criticalDamageMultiplier = 2.0f;
  float maxAttackSpeed = 5.0f;
  Ref<PlantHealth> plantHealth;
  Ref<PlantAttack> plantAttack;
  float chocolateAttackSpeedBonus = 0.0f;

  float totalattackSpeed() const { return std::min(baseSpeed + addSpeed + chocolateAttackSpeedBonus, maxAttackSpeed); }

  void AddBond(const std::string& bond);
  void ApplyBondEffect(const std::string& bond);
  void RemoveBond(const std::string& bond);
  std::vector<std::string>& GetBonds() { return bonds; }
  const std::string& GetPlantCode() const { return plantCode; }

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleWaveStart() { chocolateAttackSpeedBonus = 0.0f; }
  SubscriptionId waveSubscription_ = 0;
};

}  // namespace fr
