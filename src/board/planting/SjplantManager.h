#pragma once
// The bench and star merging. Three plants of one plant name on the bench are removed one by one,
// 0.1 s apart, and one plant of the next star takes the first free bench position; the new plant may
// complete a group of its own star, so each merge ends with another check. Field plants never merge.
//
// A merge claims exactly three plants (the first in bench order; a fourth stays) and reserves the
// position of the first of them for its new plant, so that a purchase or a drop during the 0.4 s cannot
// leave it without a place. Claimed plants are locked: they cannot be picked up or shovelled, and a
// plant being carried is never claimed.
//
// The three template lists share their indexing: a plant's plantIndex finds its form at every star.
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"

namespace fr {

class Plantsx;

class SjplantManager final : public Singleton<SjplantManager> {
  FR_COMPONENT(SjplantManager)
 public:
  std::vector<Ref<Transform>> plantPositions;
  std::vector<Ref<GameObject>> oneStarPlantPrefabs;
  std::vector<Ref<GameObject>> twoStarPlantPrefabs;
  std::vector<Ref<GameObject>> threeStarPlantPrefabs;

  const std::vector<Ref<Transform>>& PlantPositions() const { return plantPositions; }
  const std::vector<Ref<GameObject>>& OneStarPlantPrefabs() const { return oneStarPlantPrefabs; }
  const std::vector<Ref<GameObject>>& TwoStarPlantPrefabs() const { return twoStarPlantPrefabs; }
  const std::vector<Ref<GameObject>>& ThreeStarPlantPrefabs() const { return threeStarPlantPrefabs; }

  // Free means no plant stands there and no running merge has reserved it.
  Transform* GetNextAvailablePosition() const;
  bool IsClaimed(const GameObject* plant) const;
  bool IsReserved(const Transform* position) const;
  void TryUpgradePlants();
  GameObject* GetOneStarPlantPrefab(int index) const;
  GameObject* GetTwoStarPlantPrefab(int index) const;
  GameObject* GetThreeStarPlantPrefab(int index) const;
  static int GetStarLevel(const std::string& plantName);
  Routine UpgradePlantsWithDelay(std::string plantName, std::vector<Ref<Plantsx>> plantsToDestroy);
  static void PrintWaitingList();

  void Fields(FieldVisitor& v) override;

 private:
  // Plants a running merge has taken: a check while it still removes them must not take them again.
  // Entries of destroyed plants read as null and are dropped by the next check.
  std::vector<Ref<Plantsx>> claimed_;
  std::vector<Ref<Transform>> reserved_;  // one per running merge

  // The first free position, where `own` (the asking merge's reservation) counts as free.
  Transform* FirstFreePosition(const Transform* own) const;
};

}  // namespace fr
