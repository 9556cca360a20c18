#pragma once
// A plant's attribute record: names, kind code, bonds, combat statistics, equipped items and the derived
// attack speed. It only lists its items; the item system keeps them to three and applies their numbers.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "shared/Edible.h"

namespace fr {

class Item;
class PlantAttack;
class PlantHealth;

class Plantsx final : public Behaviour, public Edible {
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
  int damageReduction = 0;  // taken off every hit the plant takes (a hit still takes 1)
  float lifeSteal = 0.0f;   // share of the attack power healed with each attack
  Ref<PlantHealth> plantHealth;
  Ref<PlantAttack> plantAttack;
  std::vector<Ref<Item>> equippedItems;  // in equip order
  float chocolateAttackSpeedBonus = 0.0f;

  float totalattackSpeed() const { return std::min(baseSpeed + addSpeed + chocolateAttackSpeedBonus, maxAttackSpeed); }

  void AddBond(const std::string& bond);
  void ApplyBondEffect(const std::string& bond);
  void RemoveBond(const std::string& bond);
  std::vector<std::string>& GetBonds() { return bonds; }
  const std::string& GetPlantCode() const { return plantCode; }

  bool IsItemEquipped(const Item* item) const;
  // A handle the item system makes, so the plants need not know what an item is.
  void EquipItem(Ref<Item> item);
  void RemoveItem(const Item* item);
  // A copy, so a caller may take items off while walking it.
  std::vector<Ref<Item>> GetEquippedItems() const { return equippedItems; }
  // For scene bindings: the plant goes away, its items back to the item area.
  void OnPlantDestroyed();

  Damageable* HitPoints() const override;
  // The garlic makes its eater sick.
  bool SickensEater() const override { return plantCode == "3005"; }

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleWaveStart() { chocolateAttackSpeedBonus = 0.0f; }
  SubscriptionId waveSubscription_ = 0;
};

}  // namespace fr
