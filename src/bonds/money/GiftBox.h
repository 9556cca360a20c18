#pragma once
// A gift box the money counter made. When the pointer comes onto it, it opens (once), draws one row of
// its loot table by weight, throws that row's copies around itself and goes half a second later.
#include <string>
#include <vector>

#include "bonds/money/LootItem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class GiftBox final : public Behaviour {
  FR_COMPONENT(GiftBox)
 public:
  // Thrown loot stays between the house and the street, and on the lawn's height.
  static constexpr float kThrowMinX = -5.7f, kThrowMaxX = 7.3f, kThrowMinY = -3.0f, kThrowMaxY = 3.5f;
  static constexpr float kThrowSpread = 1.0f;
  static constexpr float kRemoveDelay = 0.5f;

  std::vector<LootItem> lootList;
  std::string presentObjectName = "Present";
  std::string presentOpenObjectName = "PresentOpen";
  bool hasBeenClicked = false;
  const AudioClip* openSound = nullptr;

  // The row that wins a draw r in [0, 1]: the first whose running weight reaches r times the total.
  // Rows without a positive weight never win; -1 when no row has one.
  static int ChooseLoot(const std::vector<LootItem>& loot, float r);
  // Where a copy thrown from a box at `box`, `offset` to the side, lands.
  static Vector3 Landing(Vector3 box, float offset);

  void Open();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void OnMouseEnter() override { Open(); }

 private:
  void Throw(const GameObject* prefab);
};

}  // namespace fr
