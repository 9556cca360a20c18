/*
 * Runs the battle's waves, drawing the spawn points of each before it comes. StartWave() plans the
 * first one and, after a delay, starts SpawnWave(), a loop that shows the hint, waits out a boss,
 * starts SpawnPrefabs() beside itself and waits until that is finished and spawnedPrefabs is
 * empty. Copies leave that list through their Destroyable event or by being destroyed. Clearing a
 * wave plans the next, which the preview methods read from plannedWave_ and plannedPoints; the
 * shop and the enhancement screen may then hold the loop before currentWaveIndex moves on.
 */
#include "waves/ZombieSpawner.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/content/Texts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "shared/BattleEvents.h"
#include "shared/events/EndOfWaveShown.h"
#include "waves/Zombie.h"
#include "waves/ZombieArmor.h"
#include "waves/ZombieHealth.h"

namespace fr {

FR_REGISTER_COMPONENT(ZombieSpawner);

namespace {

constexpr float kPauseBetweenWaves = 1.0f;

// A wave whose name ends in "-4" is followed by the taco shop.
bool TacoFollows(const std::string& name) { return name.size() >= 2 && name.compare(name.size() - 2, 2, "-4") == 0; }

}  // namespace

// The wave to start with is one of the list (past it only in play, for the endless repeat).
Component::FieldProblem ZombieSpawner::CheckFields() const {
  if (currentWaveIndex < 0 || (!waves.empty() && currentWaveIndex >= static_cast<int>(waves.size()))) {
    return {"/currentWaveIndex", Format("expected the position of one of the {0} waves, from 0 to {1}, got {2}", waves.size(),
                                        static_cast<int>(waves.size()) - 1, currentWaveIndex)};
  }
  return {};
}

void ZombieSpawner::Fields(FieldVisitor& v) {
  Field(v, "waves", waves);
  Field(v, "currentWaveIndex", currentWaveIndex);
  Field(v, "waveNumberText", waveNumberText);
  Field(v, "endOfWaveUI", endOfWaveUI);
  Field(v, "waveStartHint", waveStartHint);
  Field(v, "canvas", canvas);
  Field(v, "tacoPrefab", tacoPrefab);
  Field(v, "shopUI", shopUI);
  Field(v, "zBoss", zBoss);
  Field(v, "uiParent", uiParent);
  Field(v, "isEndless", isEndless);
  Field(v, "zombieHealthMultiplier", zombieHealthMultiplier);
  Field(v, "plannedPoints", plannedPoints);
}

void ZombieSpawner::Methods(MethodBinder& m) { m.Method("StartWave", &ZombieSpawner::StartWave); }

void ZombieSpawner::Awake() {
  if (ClaimInstance()) {
    Log::Info("ZombieSpawner 单例已创建.");
  } else {
    Log::Warning("尝试创建多个 ZombieSpawner 实例，已销毁多余实例.");
  }
}

void ZombieSpawner::Start() {
  if (!waveNumberText) Log::Error("waveNumberText is not assigned in the inspector.");
  if (!endOfWaveUI) Log::Error("endOfWaveUI is not assigned in the inspector.");
  if (!waveStartHint) Log::Error("waveStartHint is not assigned in the inspector.");
  if (!canvas) Log::Error("canvas is not assigned in the inspector.");
  spawnPoints.clear();
  // Each child is a spawn point whose name carries its row, see GetRowNumberFromSpawnPointName().
  // Plans store positions in this list, so its order must not change while a plan is waiting.
  for (Transform* child : transform()->children()) spawnPoints.emplace_back(child);
  // The top bar names the wave that is coming while the battle waits for it.
  if (waveNumberText && currentWaveIndex >= 0 && currentWaveIndex < static_cast<int>(waves.size())) {
    ShowWaveName(waves[static_cast<std::size_t>(currentWaveIndex)].waveName);
  }
}

void ZombieSpawner::ShowWaveName(const std::string& name) {
  if (waveNumberText) waveNumberText->text = Format(Shown("阶段: {0}"), name);
}

void ZombieSpawner::StartWave() {
  constexpr float kDelay = 10.0f;
  // Planning comes first: ExpectComingWaveAfter() looks up the hint duration through plannedWave_.
  PlanWave(currentWaveIndex);
  ExpectComingWaveAfter(kDelay);
  StartCoroutine(DelayBeforeFirstWave(kDelay));
}

// With three waves, indexes 0 to 2 give their own wave; 3 and up give the last one in endless mode
// and null otherwise.
const WaveData* ZombieSpawner::WaveAt(int index) const {
  if (index >= 0 && index < static_cast<int>(waves.size())) return &waves[static_cast<std::size_t>(index)];
  if (index >= 0 && isEndless && !waves.empty()) return &waves.back();
  return nullptr;
}

void ZombieSpawner::PlanWave(int index) {
  plannedPoints.clear();
  plannedWave_ = index;
  const WaveData* wave = WaveAt(index);
  if (!wave || spawnPoints.empty()) return;
  const int points = static_cast<int>(spawnPoints.size());
  // One position per zombie, in the order SpawnPrefabs() will use them up. The upper bound is
  // exclusive, so each is a valid index.
  for (int i = ZombieCount(*wave); i > 0; --i) plannedPoints.push_back(Random::Range(0, points));
}

int ZombieSpawner::ZombieCount(const WaveData& wave) {
  int count = 0;
  // Must agree with the loops of SpawnPrefabs(), since SpawnWave() compares this count with the
  // plan's size. A negative count spawns nothing and adds 0; an entry without a prefab still uses
  // up its positions and is counted.
  for (const WaveData::WavePrefab& entry : *wave.prefabsToSpawn) count = Mathf::SaturatingAdd(count, std::max(entry.count, 0));
  return count;
}

std::string ZombieSpawner::comingWaveName() const {
  const WaveData* wave = WaveAt(plannedWave_);
  if (!wave) return {};
  const int size = static_cast<int>(waves.size());
  // With ten waves, index 10 is named 1 and index 12 is named 3, the same numbers endlessCounter
  // gives in SpawnWave().
  return plannedWave_ < size ? wave->waveName : Format(Shown("无尽-{0}"), plannedWave_ - size + 1);
}

bool ZombieSpawner::comingBossWave() const { return IsBossWave(comingWaveName()); }

std::vector<ZombieSpawner::ComingKind> ZombieSpawner::ComingKinds() const {
  std::vector<ComingKind> kinds;
  const WaveData* wave = WaveAt(plannedWave_);
  if (!wave) return kinds;
  if (comingBossWave()) kinds.push_back({zBoss.get(), 1});
  for (const WaveData::WavePrefab& entry : *wave->prefabsToSpawn) {
    if (!entry.prefab || entry.count <= 0) continue;
    // Entries sharing a prefab become one kind: counts of 3 and 2 show as 5.
    auto same = std::find_if(kinds.begin(), kinds.end(), [&](const ComingKind& k) { return k.figure == entry.prefab.get(); });
    if (same == kinds.end()) kinds.push_back({entry.prefab.get(), entry.count});
    else same->count = Mathf::SaturatingAdd(same->count, entry.count);
  }
  return kinds;
}

void ZombieSpawner::ExpectComingWaveAfter(float seconds) {
  const WaveData* wave = WaveAt(plannedWave_);
  // Negative seconds mean that the time is not known yet, stored as -1. Otherwise the hint is
  // added, as zombies follow only after it: at time 5, a delay of 10 and a hint of 3 give 18.
  // Without a hint object SpawnWave() does not wait for one, so nothing is added.
  comingWaveAt_ = seconds < 0.0f || !wave ? -1.0f : Time::time() + seconds + (waveStartHint ? wave->hintDuration : 0.0f);
}

float ZombieSpawner::secondsToComingWave() const { return comingWaveAt_ < 0.0f ? -1.0f : std::max(0.0f, comingWaveAt_ - Time::time()); }

int ZombieSpawner::PlannedZombiesInRow(int row) const {
  int count = 0;
  for (const int point : plannedPoints) {
    const Transform* t =
        point >= 0 && point < static_cast<int>(spawnPoints.size()) ? spawnPoints[static_cast<std::size_t>(point)].get() : nullptr;
    if (t && GetRowNumberFromSpawnPointName(t->gameObject()->name) == row) ++count;
  }
  return count;
}

Routine ZombieSpawner::DelayBeforeFirstWave(float delay) {
  co_await WaitForSeconds{delay};
  StartCoroutine(SpawnWave());
}

Routine ZombieSpawner::SpawnWave() {
  int endlessCounter = 1;
  while (true) {
    WaveData currentWave;
    if (currentWaveIndex < static_cast<int>(waves.size())) {
      currentWave = waves[static_cast<std::size_t>(currentWaveIndex)];
    } else if (!isEndless || waves.empty()) {
      Log::Info("All waves completed!");
      co_return;
    } else {
      const WaveData& last = waves.back();
      currentWave.prefabsToSpawn = last.prefabsToSpawn;  // shared, not copied
      currentWave.spawnInterval = last.spawnInterval;
      currentWave.hintDuration = last.hintDuration;
      currentWave.showEndOfWaveUI = last.showEndOfWaveUI;
      currentWave.waveName = Format(Shown("无尽-{0}"), endlessCounter);
      ++endlessCounter;
    }
    // A plan made for another wave (the battle went on into endless mode after the last one was planned)
    // is drawn again.
    if (static_cast<int>(plannedPoints.size()) != ZombieCount(currentWave)) PlanWave(currentWaveIndex);
    currentWaveName_ = currentWave.waveName;
    ShowWaveName(currentWave.waveName);
    // The delay is over, so only the hint's duration is left to count down.
    ExpectComingWaveAfter(0.0f);
    if (waveStartHint) {
      if (Text* text = waveStartHint->GetComponentInChildren<Text>(true)) text->text = currentWave.waveName;
      waveStartHint->SetActive(true);
      co_await WaitForSeconds{currentWave.hintDuration};
      // Checked again because the object may have been destroyed during the wait.
      if (waveStartHint) waveStartHint->SetActive(false);
    }
    spawnedPrefabs.clear();
    // Must be reset before SpawnPrefabs() starts. Left true from the previous wave, it would, with
    // the list still empty, clear this wave at once.
    generationCompleted = false;
    waveStartedAt_ = Time::time();
    waveHealthSent_ = 0;
    comingWaveAt_ = -1.0f;
    if (IsBossWave(currentWave.waveName)) {
      zBoss->SetActive(true);
      CountHealthSent(zBoss.get());
      // The ordinary zombies of a boss wave wait until the boss is inactive or destroyed.
      co_await WaitWhile{[this] { return zBoss && zBoss->activeInHierarchy(); }};
      bossSeconds_ = Time::time() - waveStartedAt_;
      Log::Info("zBoss 已被摧毁，准备进入下一波...");
    }
    StartCoroutine(SpawnPrefabs(currentWave));
    bool waveCompleted = false;
    while (!waveCompleted) {
      // A copy destroyed along with its parent (the boss's drops go with the boss) never reports.
      std::erase_if(spawnedPrefabs, [](const Ref<GameObject>& o) { return !o; });
      // An empty list is not enough: if the first zombie falls before the second has spawned, the
      // list is empty in the middle of the wave.
      if (generationCompleted && spawnedPrefabs.empty()) {
        Log::Info("当前波次完成，准备触发OnWaveStart事件.");
        waveCompleted = true;
        ++wavesCleared_;
        // Before anything else draws at the clearing (the shop's free refresh), so a seed plans alike.
        PlanWave(currentWaveIndex + 1);
        // When a shop or enhancement screen comes next, the player decides how long it lasts, so
        // no time is given; otherwise the fixed pause is counted.
        ExpectComingWaveAfter(TacoFollows(currentWave.waveName) || OffersEnhancements(currentWave) ? -1.0f : kPauseBetweenWaves);
        // Raised when a wave is cleared. The next wave is already planned, so listeners can read
        // its preview, while currentWaveIndex still points at the cleared one.
        OnWaveStart.Raise();
      } else {
        co_await NextFrame{};
      }
    }
    if (TacoFollows(currentWave.waveName)) {
      // Holds the loop until OnShopUIClosed() clears it; clicking the taco only opens the shop.
      shouldPauseWave = true;
      SpawnTaco();
      co_await WaitWhile{[this] { return shouldPauseWave; }};
      // With the shop closed and no enhancement screen to follow, the time of the next wave is
      // known again.
      if (!OffersEnhancements(currentWave)) ExpectComingWaveAfter(kPauseBetweenWaves);
    }
    if (OffersEnhancements(currentWave)) {
      endOfWaveUI->SetActive(true);
      BattleEvents::Current().Publish(EndOfWaveShown{});
      co_await WaitWhile{[this] { return endOfWaveUI && endOfWaveUI->activeInHierarchy(); }};
    } else {
      co_await WaitForSeconds{kPauseBetweenWaves};
    }
    // In endless mode the index keeps growing past the list, which WaveAt(), the wave names and
    // the sorting orders rely on.
    ++currentWaveIndex;
  }
}

// The wave is taken by value because the coroutine goes on reading it long after the call.
Routine ZombieSpawner::SpawnPrefabs(WaveData wave) {
  currentWaveOrderOffset = 0;
  // The list may be shared with endless waves: walk a copy, so nothing changes under the loop.
  const std::vector<WaveData::WavePrefab> entries = *wave.prefabsToSpawn;
  // The wave has started: its rows are no longer a preview.
  const std::vector<int> points = std::exchange(plannedPoints, {});
  std::size_t next = 0;
  for (const WaveData::WavePrefab& entry : entries) {
    for (int i = 0; i < entry.count; ++i) {
      // The wait comes before each zombie, the first included: five zombies at an interval of 2
      // seconds end at 10 seconds.
      co_await WaitForSeconds{wave.spawnInterval};
      if (spawnPoints.empty()) {
        Log::Error("ZombieSpawner has no spawn points");
        continue;
      }
      const int at = next < points.size() ? points[next] : -1;
      // Advances even when nothing is spawned for this position, so the zombies after it keep the
      // points the preview showed.
      ++next;
      Transform* point = at >= 0 && at < static_cast<int>(spawnPoints.size()) ? spawnPoints[static_cast<std::size_t>(at)].get() : nullptr;
      if (point) SpawnZombie(point, entry, currentWaveIndex, zombieHealthMultiplier, 0.0f);
    }
  }
  // Set after the last copy has joined spawnedPrefabs, so SpawnWave() cannot take the wave for
  // cleared too early.
  generationCompleted = true;
  // Each endless wave doubles the health of the next, not its own: from a multiplier of 1 they run
  // at 1, 2, 4. The count bounds the growth; from 0 it allows 18 doublings, a factor of 262144.
  if (isEndless && currentWaveIndex >= static_cast<int>(waves.size()) && healthIncreaseCount <= 17) {
    ++healthIncreaseCount;
    zombieHealthMultiplier *= 2.0f;
  }
}

void ZombieSpawner::SpawnZombie(Transform* randomPoint, const WaveData::WavePrefab& prefabData, int waveIndex, float healthMultiplier,
                                float xOffset) {
  if (!prefabData.prefab || !randomPoint) return;
  const Vector3 at = randomPoint->position() + Vector3{xOffset, 0.0f, 0.0f};
  GameObject* copy = Instantiate(prefabData.prefab.get(), at, randomPoint->rotation(), randomPoint);
  // The third zombie of the wave at index 2 gets 200 + 2 * 20 = 240. The step of 100 per zombie
  // puts later ones in front and keeps the parts of two zombies from mixing while their own orders
  // span less than that.
  SetSortingLayerAndOrder(randomPoint, copy, Mathf::SaturatingAdd(currentWaveOrderOffset, Mathf::SaturatingMul(waveIndex, 20)));
  auto* health = copy->GetComponent<ZombieHealth>();
  // Must happen before the copy's Start(), which takes its current health and limits from this
  // value. The multiplier is cut to a whole number: 2.5 counts as 2, and anything from 0 up to 1
  // as 0.
  if (health) health->initialHealth = Mathf::SaturatingMul(health->initialHealth, Mathf::TruncToInt(healthMultiplier));
  // Counted after the multiplier is applied, so the sum holds the health really sent.
  CountHealthSent(copy);
  if (auto* destroyable = copy->GetComponent<Destroyable>()) {
    spawnedPrefabs.emplace_back(copy);
    // The listener holds a Ref, not a bare pointer, so an event arriving after the copy is gone
    // does nothing.
    Ref<GameObject> ref(copy);
    destroyable->OnDestroyed().Subscribe(this, [this, ref] {
      if (ref) OnPrefabDestroyed(ref.get());
    });
  } else {
    // Nothing would ever report it gone: counting it would hold the wave forever.
    Log::Error("the spawned copy '{0}' has no Destroyable; it does not count for the wave", copy->name);
  }
  if (auto* zombie = copy->GetComponent<Zombie>()) zombie->pos_row = GetRowNumberFromSpawnPointName(randomPoint->gameObject()->name);
  currentWaveOrderOffset = Mathf::SaturatingAdd(currentWaveOrderOffset, 100);
}

void ZombieSpawner::CountHealthSent(const GameObject* zombie) {
  if (const auto* health = zombie->GetComponent<ZombieHealth>()) waveHealthSent_ += health->initialHealth;
  // Armour's durability is set from its maximum when it starts, which a fresh copy has not done yet.
  for (const ZombieArmor* armor : zombie->GetComponentsInChildren<ZombieArmor>(true)) waveHealthSent_ += armor->maxDurability;
}

// Skips three characters and reads the rest as the row: "Row3" gives 3 and "Row12" gives 12. "Row"
// and "Row3a" log an error and give -1, since digits must follow and fill the name to its end.
int ZombieSpawner::GetRowNumberFromSpawnPointName(const std::string& spawnPointName) {
  int row = 0;
  // The min keeps the start inside names shorter than three characters.
  const char* begin = spawnPointName.c_str() + std::min<std::size_t>(3, spawnPointName.size());
  const char* end = spawnPointName.c_str() + spawnPointName.size();
  const auto [ptr, ec] = std::from_chars(begin, end, row);
  if (ec != std::errc() || ptr != end || begin == end) {
    Log::Error("Invalid spawn point name format: {0}", spawnPointName);
    return -1;
  }
  return row;
}

void ZombieSpawner::SetSortingLayerAndOrder(Transform* spawnPoint, GameObject* prefab, int orderOffset) {
  if (prefab->name == "Fireball(clone)") return;
  auto* pointRenderer = spawnPoint->gameObject()->GetComponent<SpriteRenderer>();
  // A spawn point without a renderer has no layer to hand on, so the copy keeps its own layers and
  // orders.
  if (!pointRenderer) return;
  SetSortingLayerAndOrderRecursively(prefab->transform(), pointRenderer->sortingLayerIndex(), orderOffset);
}

void ZombieSpawner::SetSortingLayerAndOrderRecursively(Transform* t, int sortingLayer, int orderOffset) {
  if (auto* r = t->gameObject()->GetComponent<SpriteRenderer>()) {
    r->SetSortingLayerIndex(sortingLayer);
    // The layer is replaced but the order is added to, which keeps the parts stacked as in the
    // prefab: with an offset of 240, orders 1 and 5 become 241 and 245.
    r->SetSortingOrder(Mathf::SaturatingAdd(r->sortingOrder(), orderOffset));
  }
  for (Transform* child : t->children()) SetSortingLayerAndOrderRecursively(child, sortingLayer, orderOffset);
}

void ZombieSpawner::OnPrefabDestroyed(GameObject* prefab) {
  std::erase_if(spawnedPrefabs, [prefab](const Ref<GameObject>& o) { return !o || o.get() == prefab; });
}

void ZombieSpawner::SpawnTaco() {
  if (!tacoPrefab || !uiParent) return;
  tacoInstance.Reset(Instantiate(tacoPrefab.get(), Vector3{}, 0.0f, uiParent.get()));
  if (auto* button = tacoInstance->GetComponent<Button>()) {
    // The button may outlive the spawner, so the listener checks a Ref before calling back.
    button->onClick.AddListener([self = Ref<ZombieSpawner>(this)] {
      if (self) self->OnTacoClicked();
    });
  }
}

void ZombieSpawner::OnTacoClicked() {
  if (tacoInstance) Destroy(tacoInstance.get());
  if (shopUI && !isShopOpen) {
    shopUI->SetActive(true);
    isShopOpen = true;
    if (Transform* close = shopUI->transform()->Find("Shouxia")) {
      if (auto* button = close->gameObject()->GetComponent<Button>()) {
        button->onClick.AddListener([self = Ref<ZombieSpawner>(this)] {
          if (self) self->OnShopUIClosed();
        });
      }
    }
  }
}

void ZombieSpawner::OnShopUIClosed() {
  // Each opening adds another listener to the close button, so one click can call this several
  // times; after the first, isShopOpen is false and the others return.
  if (!shopUI || !isShopOpen) return;
  shopUI->SetActive(false);
  isShopOpen = false;
  // Lets SpawnWave() go on from its wait after the taco.
  shouldPauseWave = false;
}

}  // namespace fr
