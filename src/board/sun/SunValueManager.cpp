/*
 * Holds the sun total and the player's experience, and keeps a row of sunflowers in step with the
 * total. A gain runs through UpdateScore, which counts the label up over updateDuration and only
 * then changes totalValue and calls UpdatePrefabs. Spend works the other way round: it lowers the
 * total first and then starts a count of no change to refresh label and sunflowers. Experience
 * follows its own path, through AddExperience, which turns points into levels. Dcjj and
 * Yingtangshi adjust the manager's settings through bound methods.
 */
#include "board/sun/SunValueManager.h"

#include <algorithm>

#include "platform/core/ContentLimits.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "shared/AudioManager.h"
#include "shared/RunStatistics.h"
#include "waves/ZombieSpawner.h"

namespace fr {

FR_REGISTER_COMPONENT(SunValueManager);
FR_REGISTER_COMPONENT(Dcjj);
FR_REGISTER_COMPONENT(Yingtangshi);

namespace {
constexpr int kExperiencePrice = 4;
constexpr int kMaxShownLevel = 10;
}  // namespace

void SunValueManager::Fields(FieldVisitor& v) {
  Field(v, "scoreText", scoreText);
  Field(v, "sunflowerPrefab", sunflowerPrefab);
  Field(v, "twinSunflowerPrefab", twinSunflowerPrefab);
  Field(v, "spawnPoints", spawnPoints);
  Field(v, "spawnSound", spawnSound);
  Field(v, "destroySound", destroySound);
  Field(v, "spawnParticleEffect", spawnParticleEffect);
  Field(v, "particleDuration", particleDuration);
  Field(v, "totalValue", totalValue, IntRange{0, std::numeric_limits<int>::max()});
  Field(v, "updateDuration", updateDuration);
  Field(v, "instantiatedPrefabs", instantiatedPrefabs);
  Field(v, "thresholds", thresholds);
  Field(v, "upgradeThresholds", upgradeThresholds);
  Field(v, "levelText", levelText);
  Field(v, "experienceText", experienceText);
  Field(v, "experienceThresholds", experienceThresholds);
  Field(v, "currentLevel", currentLevel);
  Field(v, "currentExperience", currentExperience);
  Field(v, "Exper", Exper);
  Field(v, "upgradeMode", upgradeMode);
}

void SunValueManager::Methods(MethodBinder& m) {
  m.Method("AddValue", &SunValueManager::AddValue);
  m.Method("SetScore", &SunValueManager::SetScore);
  m.Method("GainExperience", &SunValueManager::GainExperience);
  m.Method("Shuaxin", &SunValueManager::Shuaxin);
  m.Method("AddExperience", &SunValueManager::AddExperience);
}

void SunValueManager::Start() {
  // Stopping here also leaves out the sound source and the wave subscription below, so waves then
  // bring no experience.
  if (!scoreText || !sunflowerPrefab || !twinSunflowerPrefab || !levelText || !experienceText || spawnPoints.empty()) {
    Log::Error("未分配所需的组件。");
    return;
  }
  scoreText->text = std::to_string(totalValue);
  levelText->text = Format("{0}", currentLevel);
  UpdateExperienceText();
  audioSource.Reset(AudioManager::Instance());
  hasUpgraded.assign(spawnPoints.size(), false);
  if (ZombieSpawner* spawner = ZombieSpawner::Instance()) {
    spawner->OnWaveStart.Subscribe(this, [this] { HandleWaveStart(); });
  }
}

void SunValueManager::Update() {
  if (Input::GetKeyDown(KeyCode::F)) GainExperience();
}

// The total rises only when the count ends, so the gain cannot be spent while the label is still
// running. The routine is not kept in scoreUpdateCoroutine, so SetScore does not stop it and
// several gains can count side by side.
void SunValueManager::AddValue(int value) { StartCoroutine(UpdateScore(totalValue, Mathf::SaturatingAdd(totalValue, value))); }

// Replaces only a count that SetScore itself started. The new count starts from totalValue, which
// does not include the change of the one stopped.
void SunValueManager::SetScore(int newValue) {
  if (scoreUpdateCoroutine.IsRunning()) StopCoroutine(scoreUpdateCoroutine);
  scoreUpdateCoroutine = StartCoroutine(UpdateScore(totalValue, newValue));
}

void SunValueManager::ShowScore(int value) {
  if (scoreText) scoreText->text = std::to_string(value);
}

namespace {

// Keeps the ledger of one count routine however it ends: one stopped before it added its change
// records that change as lost.
struct CountInFlight {
  int change;
  bool added = false;
  explicit CountInFlight(int c) : change(c) {}
  ~CountInFlight() {
    if (!added) RunStatistics::Current().sunLost += change;
  }
  // A copy would record the same loss a second time when it is destroyed.
  CountInFlight(const CountInFlight&) = delete;
  CountInFlight& operator=(const CountInFlight&) = delete;
};

}  // namespace

// The total drops at once, so a second purchase in the same frame already sees the lower value.
// SetScore then gets the total as both ends of the count: its change is 0, and its use is the
// label and the UpdatePrefabs call at its end.
void SunValueManager::Spend(int amount) {
  totalValue -= amount;
  RunStatistics::Current().sunSpent += amount;
  SetScore(totalValue);
}

Routine SunValueManager::UpdateScore(int oldValue, int newValue) {
  const int change = Mathf::SaturatingAdd(newValue, -oldValue);
  CountInFlight inFlight(change);
  float elapsed = 0.0f;
  while (elapsed < updateDuration) {
    elapsed += Time::deltaTime();
    const float t = Mathf::Clamp01(elapsed / updateDuration);
    const float shown = static_cast<float>(oldValue) + static_cast<float>(newValue - oldValue) * t;
    ShowScore(Mathf::RoundToInt(shown));
    co_await NextFrame{};
  }
  // The count adds its own change to the total as it stands now: spending or other counts made while
  // it ran are kept, where writing newValue back would undo them.
  totalValue = Mathf::SaturatingAdd(totalValue, change);
  RunStatistics::Current().sunCounted += change;
  inFlight.added = true;
  // The loop last showed newValue, which may differ from the total after other changes.
  ShowScore(totalValue);
  UpdatePrefabs();
}

// Buys Exper points for kExperiencePrice sun. At the top level it returns before anything is
// charged.
void SunValueManager::GainExperience() {
  if (totalValue < kExperiencePrice || currentLevel >= TopLevel()) return;
  AddExperience(Exper);
  Spend(kExperiencePrice);
}

void SunValueManager::Shuaxin() {
  if (totalValue < 1) return;
  Spend(1);
}

// A table of 7 entries gives 7, one of 12 gives 10.
int SunValueManager::TopLevel() const { return std::min(static_cast<int>(experienceThresholds.size()), kMaxShownLevel); }

// One call can pass several levels, and the remainder is carried over. With thresholds {2, 6},
// level 1 and no experience, an amount of 9 pays 2 for level 2, then pays 6 at the cap without
// rising, and leaves 1.
void SunValueManager::AddExperience(int amount) {
  currentExperience = Mathf::SaturatingAdd(currentExperience, amount);
  const int cap = static_cast<int>(experienceThresholds.size());
  // A requirement of 0 or less (past the table, or a zero in it) would never stop the loop.
  for (int required = GetExperienceRequiredForNextLevel(); required > 0 && currentExperience >= required;
       required = GetExperienceRequiredForNextLevel()) {
    currentExperience -= required;
    if (currentLevel < cap) ++currentLevel;  // at the cap each full requirement is still taken
  }
  UpdateExperienceText();
  if (levelText) levelText->text = Format("{0}", currentLevel);
}

void SunValueManager::HandleWaveStart() { AddExperience(2); }

// Searches from the end, so the table must ascend for the result to be the highest step reached.
// With {10, 20, 30}, 25 gives 1 and 5 gives -1.
int SunValueManager::HighestAtOrBelow(const std::vector<int>& table, int value) {
  for (int i = static_cast<int>(table.size()) - 1; i >= 0; --i) {
    if (table[static_cast<std::size_t>(i)] <= value) return i;
  }
  return -1;
}

int SunValueManager::GetThresholdIndex(int value) const { return HighestAtOrBelow(thresholds, value); }

int SunValueManager::GetUpgradeThresholdIndex(int value) const { return HighestAtOrBelow(upgradeThresholds, value); }

// Level 1 reads entry 0. A level outside the table gives 0, which ends the loop in AddExperience.
int SunValueManager::GetExperienceRequiredForNextLevel() const {
  const int index = currentLevel - 1;
  return index >= 0 && index < static_cast<int>(experienceThresholds.size()) ? experienceThresholds[static_cast<std::size_t>(index)] : 0;
}

void SunValueManager::UpdateExperienceText() {
  if (!experienceText) return;
  // At the top level nothing more can be gained: "MAX", as the tenth level always shows.
  if (currentLevel >= TopLevel()) {
    experienceText->text = "MAX";
  } else {
    experienceText->text = Format("{0}/{1}", currentExperience, GetExperienceRequiredForNextLevel());
  }
}

// Positions 0 to i hold a sunflower, and those up to u hold a twin. With thresholds {10, 20, 30},
// upgradeThresholds {40, 50} and mode All, a total of 45 gives i = 2 and u = 0: one twin and two
// plain ones. A fall to 25 gives i = 1 and u = -1, so the twin is downgraded and the third
// sunflower removed.
void SunValueManager::UpdatePrefabs() {
  const int i = GetThresholdIndex(totalValue);
  int u = GetUpgradeThresholdIndex(totalValue);
  if (upgradeMode == UpgradeMode::None) u = -1;
  else if (upgradeMode != UpgradeMode::All) u = std::min(u, static_cast<int>(upgradeMode) - 1);
  // Start leaves hasUpgraded empty when it stops at its check, and the loop below indexes it by
  // position.
  if (hasUpgraded.size() < spawnPoints.size()) hasUpgraded.resize(spawnPoints.size(), false);
  for (int a = 0; a < static_cast<int>(spawnPoints.size()); ++a) {
    // Read again on each pass, because SpawnPrefab lengthens the list.
    const int n = static_cast<int>(instantiatedPrefabs.size());
    if (a > i) continue;
    const std::size_t at = static_cast<std::size_t>(a);
    // Every standing position shows the kind its thresholds call for; a position reached within one
    // count gets its sunflower (plain or twin) at once, and a mark left by a removed sunflower clears.
    if (a > u) {
      if (hasUpgraded[at] && a < n) {
        DowngradePrefab(a);
        hasUpgraded[at] = false;
      } else if (a >= n) {
        SpawnPrefab(a, sunflowerPrefab.get());
        hasUpgraded[at] = false;
      }
    } else {
      if (a >= n) {
        SpawnPrefab(a, twinSunflowerPrefab.get());
        hasUpgraded[at] = true;
      } else if (!hasUpgraded[at]) {
        UpgradePrefab(a);
        hasUpgraded[at] = true;
      }
    }
  }
  while (static_cast<int>(instantiatedPrefabs.size()) > i + 1) DestroyPrefab();
}

void SunValueManager::Announce(int index) {
  if (spawnSound && audioSource) audioSource->PlaySound(spawnSound, 1.0f);
  if (spawnParticleEffect) {
    GameObject* effect = Instantiate(spawnParticleEffect.get(), spawnPoints[static_cast<std::size_t>(index)]->position(), 0.0f);
    Destroy(effect, particleDuration);
  }
}

// Appends to the list, so an entry's index matches its position only if positions are filled in
// rising order, as the loop in UpdatePrefabs does.
void SunValueManager::SpawnPrefab(int index, GameObject* prefab) {
  if (index < 0 || index >= static_cast<int>(spawnPoints.size()) || !prefab || !spawnPoints[static_cast<std::size_t>(index)]) return;
  Transform* point = spawnPoints[static_cast<std::size_t>(index)].get();
  instantiatedPrefabs.emplace_back(Instantiate(prefab, point->position(), 0.0f, point));
  Announce(index);
}

// Puts the new object into the same slot, so the entries after it keep their indices. Both
// upgrades and downgrades come through here, and each is announced like a new sunflower.
void SunValueManager::ReplacePrefab(int index, GameObject* prefab) {
  if (index < 0 || index >= static_cast<int>(instantiatedPrefabs.size()) || !prefab) return;
  Transform* point = spawnPoints[static_cast<std::size_t>(index)].get();
  if (!point) return;
  Ref<GameObject>& slot = instantiatedPrefabs[static_cast<std::size_t>(index)];
  if (slot) Destroy(slot.get());
  slot.Reset(Instantiate(prefab, point->position(), 0.0f, point));
  Announce(index);
}

void SunValueManager::UpgradePrefab(int index) { ReplacePrefab(index, twinSunflowerPrefab.get()); }

void SunValueManager::DowngradePrefab(int index) { ReplacePrefab(index, sunflowerPrefab.get()); }

void SunValueManager::DestroyPrefab() {
  if (instantiatedPrefabs.empty()) return;
  // Copied before pop_back, which would leave a reference to the last entry dangling. The
  // position's hasUpgraded mark stays and is overwritten when something is spawned there again.
  Ref<GameObject> last = instantiatedPrefabs.back();
  instantiatedPrefabs.pop_back();
  if (destroySound && audioSource) audioSource->PlaySound(destroySound, 1.0f);
  if (last) Destroy(last.get());
}

void Dcjj::Fields(FieldVisitor& v) { Field(v, "upgradeMode", upgradeMode); }

void Dcjj::Methods(MethodBinder& m) { m.Method("Xuanze", &Dcjj::Xuanze); }

// Stores the mode only; standing sunflowers change at the next UpdatePrefabs, for example when a
// count ends.
void Dcjj::Xuanze() {
  GameObject* manager = GameObject::Find("GameManager");
  if (!manager) return;
  if (auto* sun = manager->GetComponent<SunValueManager>()) sun->upgradeMode = upgradeMode;
}

void Yingtangshi::Fields(FieldVisitor& v) {
  Field(v, "Exp", Exp);
  Field(v, "Exp2", Exp2);
}

void Yingtangshi::Methods(MethodBinder& m) { m.Method("ExUpTen", &Yingtangshi::ExUpTen); }

// Gives Exp2 points at once and sets what later GainExperience calls give. Exper is overwritten,
// not raised, so a second call adds Exp2 again but leaves Exper at Exp.
void Yingtangshi::ExUpTen() {
  SunValueManager* sun = SunValueManager::Instance();
  if (!sun) return;
  sun->AddExperience(Exp2);
  sun->Exper = Exp;
}

}  // namespace fr
