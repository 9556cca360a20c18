#pragma once
// The battle's main loop: runs the waves one after another (name, hint, spawning one zombie at a time
// at random rows, waiting until every zombie of the wave is gone), raises OnWaveStart when a wave is
// cleared, pauses for the taco shop after waves ending in "-4", opens the enhancement offers where a
// wave asks for them, and in endless mode repeats the last wave with ever stronger zombies.
#include <string>
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/core/Singleton.h"
#include "platform/ui/Selectable.h"
#include "waves/WaveData.h"

namespace fr {

using WaveStartEventHandler = Event<>;

class ZombieSpawner final : public Singleton<ZombieSpawner> {
  FR_COMPONENT(ZombieSpawner)
 public:
  std::vector<Ref<Transform>> spawnPoints;
  std::vector<WaveData> waves;
  int currentWaveIndex = 0;
  std::vector<Ref<GameObject>> spawnedPrefabs;
  bool generationCompleted = false;
  Ref<Text> waveNumberText;
  Ref<GameObject> endOfWaveUI;
  Ref<GameObject> waveStartHint;
  Ref<Canvas> canvas;
  Ref<GameObject> tacoPrefab;
  Ref<GameObject> shopUI;
  Ref<GameObject> zBoss;
  Ref<Transform> uiParent;
  bool isShopOpen = false;
  int currentWaveOrderOffset = 0;
  Ref<GameObject> tacoInstance;
  bool shouldPauseWave = false;
  bool isEndless = false;
  float zombieHealthMultiplier = 1.0f;
  WaveStartEventHandler OnWaveStart;
  int healthIncreaseCount = 0;
  // The spawn points (indices into spawnPoints) of the coming wave's zombies, in spawn order. They are
  // drawn when its countdown starts (the battle's start, or the clearing of the wave before), so that its
  // rows can be shown before it comes; the wave then spawns exactly there. Empty from its first spawn on.
  std::vector<int> plannedPoints;

  void StartWave();
  void SpawnZombie(Transform* randomPoint, const WaveData::WavePrefab& prefabData, int waveIndex, float healthMultiplier, float xOffset);
  static int GetRowNumberFromSpawnPointName(const std::string& spawnPointName);
  // How many of the coming wave's zombies will walk row `row` (the number in its spawn point's name);
  // 0 for every row once the wave has started.
  int PlannedZombiesInRow(int row) const;
  // The coming wave's rows are still ahead: planned, and neither spawning nor held by the boss.
  bool waveAhead() const { return !plannedPoints.empty() && !bossAlive(); }

  // What the coming wave (the one planned last) brings, for its preview: each kind once, in the order of
  // its list, the boss first on the boss wave.
  struct ComingKind {
    GameObject* figure = nullptr;  // the prefab (or the boss) the kind spawns from
    int count = 0;
  };
  std::vector<ComingKind> ComingKinds() const;
  std::string comingWaveName() const;
  bool comingBossWave() const;
  // Game seconds until the coming wave starts sending (its boss or first zombie's interval); negative
  // while the pause waits on the player (the taco shop, an enhancement offer) or no wave is planned.
  float secondsToComingWave() const;

  // For the run summary: the running wave's name and how many waves were cleared.
  const std::string& currentWaveName() const { return currentWaveName_; }
  int wavesCleared() const { return wavesCleared_; }
  // The boss is on the board: activated for its wave and neither destroyed nor deactivated since.
  bool bossAlive() const { return zBoss && zBoss->activeInHierarchy(); }
  // For the per-wave record: when the running wave began sending (after its hint), the health and armour
  // of what it sent so far (the boss included), and how long the boss lived (negative until it is gone).
  float waveStartedAt() const { return waveStartedAt_; }
  long long waveHealthSent() const { return waveHealthSent_; }
  float bossSeconds() const { return bossSeconds_; }

  void Fields(FieldVisitor& v) override;
  FieldProblem CheckFields() const override;
  void Methods(MethodBinder& m) override;
  void Awake() override;
  void Start() override;

 private:
  Routine DelayBeforeFirstWave(float delay);
  Routine SpawnWave();
  Routine SpawnPrefabs(WaveData wave);
  // Draws plannedPoints for the wave at `index` (past the list: the endless repeat of the last wave).
  void PlanWave(int index);
  // The wave at `index`: one of the list, the last one past it in endless mode, else null.
  const WaveData* WaveAt(int index) const;
  bool IsBossWave(const std::string& waveName) const { return waveName == "5-7" && zBoss; }
  bool OffersEnhancements(const WaveData& wave) const { return wave.showEndOfWaveUI && endOfWaveUI; }
  // The coming wave starts sending after `seconds` more of waiting and its hint; negative: not yet known.
  void ExpectComingWaveAfter(float seconds);
  static int ZombieCount(const WaveData& wave);
  void SetSortingLayerAndOrder(Transform* spawnPoint, GameObject* prefab, int orderOffset);
  // "阶段: " and the wave's name in the top bar.
  void ShowWaveName(const std::string& name);
  void SetSortingLayerAndOrderRecursively(Transform* transform, int sortingLayer, int orderOffset);
  void OnPrefabDestroyed(GameObject* prefab);
  void SpawnTaco();
  void OnTacoClicked();
  void OnShopUIClosed();

  void CountHealthSent(const GameObject* zombie);

  std::string currentWaveName_;
  int plannedWave_ = -1;
  float comingWaveAt_ = -1.0f;  // game time; negative while not known
  int wavesCleared_ = 0;
  float waveStartedAt_ = 0.0f;
  long long waveHealthSent_ = 0;
  float bossSeconds_ = -1.0f;
};

}  // namespace fr
