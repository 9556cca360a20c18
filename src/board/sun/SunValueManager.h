#pragma once
// The player's economy: the sun total, the level and the experience towards the next level, their
// labels, and the row of sunflowers beside the sun counter that mirrors how much sun is banked.
#include <string>
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/core/Singleton.h"

namespace fr {

class AudioManager;

class SunValueManager final : public Singleton<SunValueManager> {
  FR_COMPONENT(SunValueManager)
 public:
  // How many sunflowers may become twins.
  enum class UpgradeMode { None = 0, UpToFirst = 1, UpToSecond = 2, UpToThird = 3, UpToFourth = 4, UpToFifth = 5, All = 6 };

  Ref<Text> scoreText;
  Ref<GameObject> sunflowerPrefab;
  Ref<GameObject> twinSunflowerPrefab;
  std::vector<Ref<Transform>> spawnPoints;
  const AudioClip* spawnSound = nullptr;
  const AudioClip* destroySound = nullptr;
  Ref<GameObject> spawnParticleEffect;
  float particleDuration = 1.0f;
  Ref<AudioManager> audioSource;
  int totalValue = 0;
  float updateDuration = 0.0f;
  std::vector<Ref<GameObject>> instantiatedPrefabs;
  std::vector<bool> hasUpgraded = std::vector<bool>(5, false);  // replaced at start, one per spawn point
  std::vector<int> thresholds{10, 20, 30, 40, 50};
  std::vector<int> upgradeThresholds{60, 80, 100, 120, 140};
  Ref<Text> levelText;
  Ref<Text> experienceText;
  std::vector<int> experienceThresholds{10, 20, 30, 40, 50, 60, 76, 76, 76};
  int currentLevel = 2;
  int currentExperience = 0;
  int Exper = 4;
  Coroutine scoreUpdateCoroutine;
  UpgradeMode upgradeMode = UpgradeMode::None;

  void AddValue(int value);
  // Pays a price the caller has checked: lowers the total and shows it.
  void Spend(int amount);
  void SetScore(int newValue);
  Routine UpdateScore(int oldValue, int newValue);
  void GainExperience();
  void Shuaxin();
  void AddExperience(int amount);
  void HandleWaveStart();
  int GetThresholdIndex(int value) const;
  int GetUpgradeThresholdIndex(int value) const;
  int GetExperienceRequiredForNextLevel() const;
  // The highest level: the table's length, or 10 (which shows "MAX") when the table is longer.
  int TopLevel() const;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void Update() override;

 private:
  void UpdatePrefabs();
  void SpawnPrefab(int index, GameObject* prefab);
  void UpgradePrefab(int index);
  void DowngradePrefab(int index);
  void ReplacePrefab(int index, GameObject* prefab);
  void DestroyPrefab();
  void Announce(int index);
  void UpdateExperienceText();
  void ShowScore(int value);
  static int HighestAtOrBelow(const std::vector<int>& table, int value);
};

// Bound to a control: chooses how far sunflowers may be upgraded.
class Dcjj final : public Behaviour {
  FR_COMPONENT(Dcjj)
 public:
  SunValueManager::UpgradeMode upgradeMode = SunValueManager::UpgradeMode::UpToSecond;
  void Xuanze();
  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
};

// Bound to a control: an experience bonus, and a new amount for every later purchase of experience.
class Yingtangshi final : public Behaviour {
  FR_COMPONENT(Yingtangshi)
 public:
  int Exp = 0;
  int Exp2 = 0;
  void ExUpTen();
  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
FR_ENUM_NAMES(fr::SunValueManager::UpgradeMode, "None", "UpToFirst", "UpToSecond", "UpToThird", "UpToFourth", "UpToFifth", "All");
