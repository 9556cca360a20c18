#pragma once
// The radiance's effect: the wearer's base speed carries a bonus of 1% per sun the player holds (at most
// 30%), brought up to date at each attack, and each attack may shovel up a pickup. The bonus goes with
// the item: taking it off takes the bonus back, and the next wearer gets it at once.
#include "equipment/ISpecialEffect.h"
#include "platform/core/Behaviour.h"

namespace fr {

class Plantsx;
class SunValueManager;

class Tjzzr final : public Behaviour, public ISpecialEffect {
  FR_COMPONENT(Tjzzr)
 public:
  static constexpr float kBonusPerSun = 0.01f;
  static constexpr float kMaxBonus = 0.3f;

  Ref<GameObject> spawnPrefab;
  float spawnChance = 0.02f;
  Ref<SunValueManager> sunManager;
  Ref<Plantsx> plantScript;
  int lastScore = -1;
  float lastAttackSpeedBonus = 0.0f;  // what `plantScript` carries of this effect now

  void OnItemAttack(Item* item) override;
  void Jieru(Item* item) override;
  void OnItemRemoved(Item* item) override;

  void Fields(FieldVisitor& v) override;

 private:
  // Reads the sun total and applies it when it changed (or always, with `force`).
  void Follow(Item* item, bool force);
  void ApplyTotal(int total, Item* item);
  void TakeBonusBack();
};

}  // namespace fr
