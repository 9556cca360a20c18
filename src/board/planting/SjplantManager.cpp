/*
 * Merges three plants of the same name on plantPositions into one plant a star higher.
 * TryUpgradePlants groups the plants by name, claims three of a group, reserves the first one's
 * position and starts a routine for them. The routine removes the three one after another, puts
 * the new plant on a free position and scans again, so one merge can set off the next. The lists
 * of claims and reservations are shared by all running merges and keep them from taking each
 * other's plants or places.
 */
#include "board/planting/SjplantManager.h"

#include <algorithm>

#include "board/planting/PlantingSystem.h"
#include "plants/Plantsx.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "shared/RunStatistics.h"

namespace fr {

FR_REGISTER_COMPONENT(SjplantManager);

namespace {

// Waited before each of the three removals and once more before the new plant appears, so a merge
// takes about 0.4 seconds.
constexpr float kRemovalSeconds = 0.1f;
constexpr std::size_t kMergeSize = 3;

GameObject* PrefabAt(const std::vector<Ref<GameObject>>& list, int index, std::string_view error) {
  // A list of four accepts indices 0 to 3; -1 or 4 is logged and gives null.
  if (index < 0 || index >= static_cast<int>(list.size())) {
    Log::Error(error, index);
    return nullptr;
  }
  return list[static_cast<std::size_t>(index)].get();
}

}  // namespace

void SjplantManager::Fields(FieldVisitor& v) {
  Field(v, "plantPositions", plantPositions);
  Field(v, "oneStarPlantPrefabs", oneStarPlantPrefabs);
  Field(v, "twoStarPlantPrefabs", twoStarPlantPrefabs);
  Field(v, "threeStarPlantPrefabs", threeStarPlantPrefabs);
}

// With no position of its own to except, this passes over every reserved position.
Transform* SjplantManager::GetNextAvailablePosition() const { return FirstFreePosition(nullptr); }

Transform* SjplantManager::FirstFreePosition(const Transform* own) const {
  for (const Ref<Transform>& p : plantPositions) {
    Transform* t = p.get();
    // Only a plant takes a position: the dirt and the hint on it are children too, for a moment.
    if (t && !PlantingSystem::PlantOn(t) && (t == own || !IsReserved(t))) return t;
  }
  return nullptr;
}

// Compares game objects, and skips claims whose plant has since been destroyed.
bool SjplantManager::IsClaimed(const GameObject* plant) const {
  return plant && std::any_of(claimed_.begin(), claimed_.end(), [&](const Ref<Plantsx>& p) { return p && p->gameObject() == plant; });
}

bool SjplantManager::IsReserved(const Transform* position) const {
  return position && std::any_of(reserved_.begin(), reserved_.end(), [&](const Ref<Transform>& r) { return r.get() == position; });
}

void SjplantManager::TryUpgradePlants() {
  // A claim is never withdrawn by hand; it lapses once its plant is destroyed, and is dropped
  // here.
  std::erase_if(claimed_, [](const Ref<Plantsx>& p) { return !p; });
  const PlantingSystem* board = PlantingSystem::Instance();
  const GameObject* carried = board ? board->currentFollowingPlant.get() : nullptr;
  std::vector<std::pair<std::string, std::vector<Ref<Plantsx>>>> byName;  // in the order names are met
  for (const Ref<Transform>& p : plantPositions) {
    Plantsx* plant = p ? p->GetComponentInChildren<Plantsx>() : nullptr;
    // The plant in the player's hand and those already in a merge do not count towards a new one.
    if (!plant || plant->gameObject() == carried || IsClaimed(plant->gameObject())) continue;
    auto group = std::find_if(byName.begin(), byName.end(), [&](const auto& g) { return g.first == plant->plantname; });
    if (group == byName.end()) group = byName.insert(byName.end(), {plant->plantname, {}});
    group->second.emplace_back(plant);
  }
  for (auto& [name, plants] : byName) {
    if (plants.size() < kMergeSize) continue;
    const int star = GetStarLevel(name);
    if (star != 1 && star != 2) continue;  // nothing to rise to: the group stays free and unchanged
    // Keeps the first three in position order. Of five alike, the last two stay unclaimed and can
    // join a later merge.
    plants.resize(kMergeSize);
    claimed_.insert(claimed_.end(), plants.begin(), plants.end());
    // Must come before the routine starts, which asks IsReserved whether this position is its own,
    // and before the list of plants is moved away.
    reserved_.emplace_back(plants.front()->transform()->parent());
    StartCoroutine(UpgradePlantsWithDelay(name, std::move(plants)));
  }
}

GameObject* SjplantManager::GetOneStarPlantPrefab(int index) const {
  return PrefabAt(oneStarPlantPrefabs, index, "一星植物预制体列表中无效的索引: {0}");
}

GameObject* SjplantManager::GetTwoStarPlantPrefab(int index) const {
  return PrefabAt(twoStarPlantPrefabs, index, "二星植物预制体列表中无效的索引: {0}");
}

GameObject* SjplantManager::GetThreeStarPlantPrefab(int index) const {
  return PrefabAt(threeStarPlantPrefabs, index, "三星植物预制体列表中无效的索引: {0}");
}

// "pea_2" gives 2; a name with none of the three marks gives 0, which no merge accepts.
int SjplantManager::GetStarLevel(const std::string& plantName) {
  if (plantName.find("_1") != std::string::npos) return 1;
  if (plantName.find("_2") != std::string::npos) return 2;
  if (plantName.find("_3") != std::string::npos) return 3;
  return 0;
}

namespace {

// Gives a merge's reserved position back however its routine ends (done, failed or stopped).
struct Reservation {
  Ref<SjplantManager> manager;
  std::vector<Ref<Transform>>* list;
  Ref<Transform> position;
  ~Reservation() {
    // The list belongs to the manager, so it must not be touched once the manager is gone.
    if (!manager) return;
    auto at = std::find(list->begin(), list->end(), position);
    // Removes a single entry. If the new plant at once starts another merge from the same
    // position, that position is listed twice, and the second entry keeps it reserved.
    if (at != list->end()) list->erase(at);
  }
};

}  // namespace

Routine SjplantManager::UpgradePlantsWithDelay(std::string plantName, std::vector<Ref<Plantsx>> plantsToDestroy) {
  if (plantsToDestroy.empty()) co_return;
  // TryUpgradePlants reserved the first plant's position; a merge started otherwise holds none.
  Transform* first = plantsToDestroy.front() ? plantsToDestroy.front()->transform()->parent() : nullptr;
  const Ref<Transform> own(IsReserved(first) ? first : nullptr);
  const Reservation reservation{Ref<SjplantManager>(this), &reserved_, own};
  // Read now, because the plants are gone by the time the new one is made.
  const int index = plantsToDestroy.front() ? plantsToDestroy.front()->plantIndex : 0;
  const int star = GetStarLevel(plantName);
  GameObject* newPrefab = nullptr;
  if (star == 1) {
    newPrefab = GetTwoStarPlantPrefab(index);
  } else if (star == 2) {
    newPrefab = GetThreeStarPlantPrefab(index);
  } else {
    co_return;
  }
  // Held by reference: the template may go while the plants are being removed.
  const Ref<GameObject> prefab(newPrefab);

  for (const Ref<Plantsx>& plant : plantsToDestroy) {
    co_await WaitForSeconds{kRemovalSeconds};
    if (PlantingSystem* board = PlantingSystem::Instance()) {
      // A plant sold or destroyed meanwhile is already gone.
      if (plant) board->DestroyPlant(plant->gameObject());
    } else {
      Log::Error("PlantingSystem 实例未初始化。");
    }
  }
  co_await WaitForSeconds{kRemovalSeconds};

  if (!prefab) {
    Log::Error("未能获取星级为{0}，索引为{1}的预制体。", star, index);
    co_return;
  }
  // Looks again after the waits, accepting this merge's own reserved position but not another's.
  // An earlier position in the list that has become free is taken first.
  Transform* position = FirstFreePosition(own.get());
  if (!position) {
    Log::Error("没有可用的位置来放置新的植物。");
    co_return;
  }
  // From "pea_1" the part before the last underscore is "pea" and the star rises to 2, giving
  // "pea_2", the name the next scan groups by.
  const std::string newName = Format("{0}_{1}", plantName.substr(0, plantName.rfind('_')), star + 1);
  GameObject* merged = Instantiate(prefab.get(), position->position(), position->rotation(), position);
  ++RunStatistics::Current().plantsSet;
  ++RunStatistics::Current().merges;
  if (auto* attributes = merged->GetComponent<Plantsx>()) attributes->plantname = newName;
  if (PlantingSystem* board = PlantingSystem::Instance()) board->PlayEffectsOnPlantGeneration(position);
  // The new plant may be the third of its name, so the scan runs again. A three-star result ends
  // the chain, as its group is passed over.
  TryUpgradePlants();
}

void SjplantManager::PrintWaitingList() { Log::Info("当前没有等待升级的植物。"); }

}  // namespace fr
