#pragma once
// The king-mushroom ("菌王") tokens and energy counters. The bond hands out a token item at level 3 and a
// second at level 8; the wearers' attacks feed three counters (through the token's effect), and a full
// counter summons its mushroom: charm from level 3 at 40, freeze from level 4 at 80, destruction from
// level 6 at 120.
//
// When the level drops below a token's level, a token lying loose is destroyed; a token a plant wears is
// taken off through the item take-off path (its bonuses leave the wearer) and kept in the item area in
// its place, so a level that comes back finds it there instead of making a new one.
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/core/Singleton.h"

namespace fr {

class Jwjb final : public Singleton<Jwjb> {
  FR_COMPONENT(Jwjb)
 public:
  static constexpr int kTokenLevels[2] = {3, 8};
  static constexpr int kCharmAttacks = 40;
  static constexpr int kFreezeAttacks = 80;
  static constexpr int kDestructionAttacks = 120;

  int kingMushroomBondLevel = 0;
  Ref<GameObject> kingMushroomTokenPrefab;
  std::vector<Ref<GameObject>> kingMushroomTokens;  // two places: from level 3, from level 8
  Ref<GameObject> charmShroomPrefab;
  Ref<GameObject> freezeShroomPrefab;
  Ref<GameObject> destructionShroomPrefab;
  Ref<Transform> kingMushroomSpawnPosition;
  Ref<Transform> mushroomSpawnPosition;
  int charmShroomCount = 0;
  int freezeShroomCount = 0;
  int destructionShroomCount = 0;

  // One attack of a token's wearer, by the current level.
  void IncrementMushroomCounts();
  // The counters, or null with one warning: the wearers' attacks then feed nothing.
  static Jwjb* Reach();

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  void UpdateTokens();
  void RemoveToken(Ref<GameObject>& place);
  void CheckCounters();
  void Summon(const Ref<GameObject>& prefab);
};

}  // namespace fr
