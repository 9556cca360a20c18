/*
 * Runs the spawner's wave loop in simulated time and checks what each wave sends, when it ends and
 * what holds the next one back. A typical test queues its waves, steps once so that the components
 * start, calls StartWave() and then advances the clock. The expected times rest on one schedule:
 * 10 s before the first wave, then the wave's hint, one interval before each zombie, and 1 s
 * between a cleared wave and the next. OnWaveStart is raised when a wave is cleared, so tests
 * count clears with it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "equipment/EnhancementManager.h"
#include "platform/ui/Selectable.h"
#include "waves/WavesFixture.h"
#include "waves/ZombieArmor.h"

namespace fr::test {
namespace {

class ZombieSpawnerTest : public WavesFixture {
 protected:
  // The template stays out of the way of the board: far above it, and never walking.
  GameObject* Prefab() {
    GameObject* t = ZombieTemplate();
    t->transform()->SetPosition({0, 100});
    return t;
  }
  // Counts the zombies the wave still waits for, not all it has sent: entries leave the list as
  // zombies leave the wave.
  int spawned(ZombieSpawner* s) { return static_cast<int>(s->spawnedPrefabs.size()); }
};

// The hint runs from 10.0 to 10.5 s, so the first zombie is due at 11.5 s. The checks fall at
// 10.2, 11.4 and 11.6 s, either side of those two moments.
TEST_F(ZombieSpawnerTest, TheFirstZombieComesOneIntervalAfterTheHint) {
  ZombieSpawner* s = Spawner();
  GameObject* prefab = Prefab();
  s->waves.push_back(Wave("1-1", prefab, 2, 1.0f, 0.5f));
  GameObject* hint = Make("Hint");
  auto* hintText = Add<Text>(Make("Title", hint));
  hint->SetActive(false);
  s->waveStartHint.Reset(hint);
  Step();
  s->StartWave();
  AdvanceSeconds(10.2);
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_EQ(hintText->text, "1-1");
  AdvanceSeconds(0.3 + 0.9);  // the rest of the hint, most of the interval
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_EQ(spawned(s), 0);
  AdvanceSeconds(0.2);
  ASSERT_EQ(spawned(s), 1);
  GameObject* z = s->spawnedPrefabs[0].get();
  EXPECT_EQ(z->name, "Z(Clone)");
  EXPECT_TRUE(z->transform()->parent()->gameObject()->name.starts_with("Row"));
  EXPECT_EQ(z->GetComponent<Zombie>()->pos_row, z->transform()->parent()->gameObject()->name[3] - '0');
  EXPECT_TRUE(log.Contains(LogLevel::Error, "waveNumberText is not assigned in the inspector."));
}

// A null prefab leaves the wave's list empty, so there is nothing to wait for. 1-1 clears at about
// 10 s and 1-2 at about 11 s; the last 2 s show that the waves do not start over.
TEST_F(ZombieSpawnerTest, AnEmptyWaveIsClearedInTheFrameItStarts) {
  ZombieSpawner* s = Spawner();
  s->waves.push_back(Wave("1-1", nullptr, 0, 1.0f, 0.0f));
  s->waves.push_back(Wave("1-2", nullptr, 0, 1.0f, 0.0f));
  int cleared = 0;
  s->OnWaveStart.Subscribe([&] { ++cleared; });
  Step();
  s->StartWave();
  AdvanceSeconds(10.05);
  EXPECT_EQ(cleared, 1);
  AdvanceSeconds(1.1);  // the 1 s pause, then 1-2 clears at once
  EXPECT_EQ(cleared, 2);
  AdvanceSeconds(2);
  EXPECT_EQ(cleared, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "All waves completed!"));
}

TEST_F(ZombieSpawnerTest, AWaveEndsWhenEveryZombieHasGone) {
  ZombieSpawner* s = Spawner(1);
  GameObject* prefab = Prefab();
  s->waves.push_back(Wave("1-1", prefab, 2, 0.5f, 0.0f));
  int cleared = 0;
  s->OnWaveStart.Subscribe([&] { ++cleared; });
  Step();
  s->StartWave();
  AdvanceSeconds(11.2);
  ASSERT_EQ(spawned(s), 2);
  // 300 - 250 leaves 50: below the 99 at which the head goes, above the 24 at which the zombie
  // dies, so it leaves the wave while still alive.
  s->spawnedPrefabs[0]->GetComponent<ZombieHealth>()->TakeDamage(250);  // the head goes: gone for the wave
  Step();
  EXPECT_EQ(spawned(s), 1);
  // The first zombie's entry is gone, so index 0 is now the other one.
  s->spawnedPrefabs[0]->GetComponent<Zombie>()->ApplyEffect(ZombieEffect::Charm, 0);  // charmed: gone too
  Step(2);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(s->wavesCleared(), 1);
}

TEST_F(ZombieSpawnerTest, TheEndOfWavePanelOpensTheOffersAndHoldsTheNextWave) {
  ZombieSpawner* s = Spawner(1);
  WaveData first = Wave("1-1", nullptr, 0, 1.0f, 0.0f);
  first.showEndOfWaveUI = true;
  s->waves.push_back(first);
  s->waves.push_back(Wave("1-2", nullptr, 0, 1.0f, 0.0f));
  GameObject* panel = Make("EndOfWave");
  panel->SetActive(false);
  s->endOfWaveUI.Reset(panel);
  // No cards to offer here: an opening shows the manager's close control instead.
  auto* offers = Add<EnhancementManager>(Make("Offers"));
  offers->uiPanel.Reset(panel);
  GameObject* close = Make("Close", panel);
  close->SetActive(false);
  offers->closeButton.Reset(close);
  Step();
  s->StartWave();
  AdvanceSeconds(10.05);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(close->activeSelf()) << "the offers opened";
  AdvanceSeconds(5);
  EXPECT_EQ(s->currentWaveName(), "1-1") << "the next wave waits while the panel shows";
  offers->OnEnhancementClicked();
  EXPECT_FALSE(close->activeSelf());
  // 1-2 begins within two frames of the click: no further pause follows the panel.
  Step(2);
  EXPECT_EQ(s->currentWaveName(), "1-2");
  AdvanceSeconds(3);
  EXPECT_FALSE(panel->activeSelf()) << "1-2 shows no panel";
}

TEST_F(ZombieSpawnerTest, EndlessWavesAreNamedAndStrengthenedAndPauseAtMinusFour) {
  ZombieSpawner* s = Spawner(1);
  s->isEndless = true;
  s->waves.push_back(Wave("1-1", nullptr, 0, 1.0f, 0.0f));
  GameObject* shop = Make("Shop");
  GameObject* close = Make("Shouxia", shop);
  auto* closeButton = Add<Button>(close);
  shop->SetActive(false);
  GameObject* taco = Make("TacoTemplate");
  Add<Button>(taco);
  taco->SetActive(false);
  s->shopUI.Reset(shop);
  s->tacoPrefab.Reset(taco);
  s->uiParent.Reset(Make("Ui")->transform());
  std::vector<std::string> names;
  s->OnWaveStart.Subscribe([&] { names.push_back(s->currentWaveName()); });
  Step();
  s->StartWave();
  // The first clear comes at about 10 s and the four endless ones about a second apart; 1.05
  // leaves room for the extra frames between waves.
  AdvanceSeconds(10.05 + 4 * 1.05);
  EXPECT_EQ(names, (std::vector<std::string>{"1-1", "无尽-1", "无尽-2", "无尽-3", "无尽-4"}));
  EXPECT_TRUE(s->shouldPauseWave);  // "无尽-4" ends in "-4": the taco pause
  ASSERT_TRUE(s->tacoInstance);
  AdvanceSeconds(3);
  EXPECT_EQ(names.size(), 5u);
  PointerEventData click;
  s->tacoInstance->GetComponent<Button>()->onClick.Invoke();
  EXPECT_TRUE(shop->activeSelf());
  closeButton->onClick.Invoke();
  EXPECT_FALSE(s->shouldPauseWave);
  AdvanceSeconds(12 * 1.05);
  // names[0] is "1-1", so names[n] is endless wave n, and index 14 needs 15 entries.
  ASSERT_GE(names.size(), 15u);
  EXPECT_EQ(names[14], "无尽-14");
  EXPECT_FALSE(s->shouldPauseWave);  // "-14" is not "-4"
  // The multiplier doubles after each endless wave's spawning, up to 18 times.
  EXPECT_FLOAT_EQ(s->zombieHealthMultiplier, std::pow(2.0f, static_cast<float>(s->healthIncreaseCount)));
  // Every name but "1-1" is an endless wave and brought one doubling; the run is too short to
  // reach the limit of 18.
  EXPECT_EQ(s->healthIncreaseCount, static_cast<int>(names.size()) - 1);
}

TEST_F(ZombieSpawnerTest, TheMultiplierLadderStopsAtEighteenDoublings) {
  ZombieSpawner* s = Spawner(1);
  s->isEndless = true;
  s->waves.push_back(Wave("1-1", nullptr, 0, 1.0f, 0.0f));
  Step();
  s->StartWave();
  // No taco can be made here, so each "-4" pause is lifted by hand, as the shop's close button would.
  for (int frame = 0; frame < 60 * 40; ++frame) {
    // 2400 frames are 40 s at 60 a second: after the first 10 s there is time for well over 18
    // waves.
    Step();
    s->shouldPauseWave = false;
  }
  EXPECT_EQ(s->healthIncreaseCount, 18);
  EXPECT_FLOAT_EQ(s->zombieHealthMultiplier, 262144.0f);
}

TEST_F(ZombieSpawnerTest, HealthMultipliesAndSaturatesAndRowsComeFromNames) {
  ZombieSpawner* s = Spawner(1);
  GameObject* prefab = Prefab();
  prefab->GetComponent<ZombieHealth>()->initialHealth = 10000;
  Step();
  // 10000 x 262144 is 2621440000, past the int limit of 2147483647, so the product has to be
  // clamped. The spawn points can be indexed because the step above let the spawner collect its
  // rows.
  s->SpawnZombie(s->spawnPoints[0].get(), WaveData::WavePrefab{Ref<GameObject>(prefab), 1}, 0, 262144.0f, 0.0f);
  EXPECT_EQ(s->spawnedPrefabs[0]->GetComponent<ZombieHealth>()->initialHealth, std::numeric_limits<int>::max());
  EXPECT_EQ(ZombieSpawner::GetRowNumberFromSpawnPointName("Row3"), 3);
  EXPECT_EQ(ZombieSpawner::GetRowNumberFromSpawnPointName("Lane"), -1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid spawn point name format: Lane"));
}

// The per-wave record's figures: what each wave sent (multiplied health plus armour, counted before the
// armour has started) and when it began sending, both afresh for every wave.
TEST_F(ZombieSpawnerTest, EachWaveCountsTheHealthAndArmourItSentFromItsOwnStart) {
  ZombieSpawner* s = Spawner(1);
  s->zombieHealthMultiplier = 2.0f;
  GameObject* plain = Prefab();
  GameObject* armoured = ZombieTemplate(50);
  armoured->transform()->SetPosition({0, 100});
  Add<ZombieArmor>(Make("Cone", armoured))->maxDurability = 70;
  WaveData first = Wave("1-1", plain, 2, 0.5f, 0.0f);
  first.prefabsToSpawn->push_back(WaveData::WavePrefab{Ref<GameObject>(armoured), 1});
  s->waves.push_back(first);
  s->waves.push_back(Wave("1-2", plain, 1, 0.5f, 0.0f));
  int cleared = 0;
  long long sentAtClear = 0;
  s->OnWaveStart.Subscribe([&] {
    ++cleared;
    sentAtClear = s->waveHealthSent();
  });
  Step();
  s->StartWave();
  AdvanceSeconds(11.6);
  ASSERT_EQ(spawned(s), 3);
  EXPECT_NEAR(s->waveStartedAt(), 10.0f, 0.05f);
  // Two plain zombies give 1200 and the armoured one 100 + 70: the multiplier applies to health
  // but not to armour.
  EXPECT_EQ(s->waveHealthSent(), 2 * 300 * 2 + 50 * 2 + 70);
  // Walks a copy of the list, because zombies that go are taken out of spawnedPrefabs.
  for (const Ref<GameObject>& z : std::vector<Ref<GameObject>>(s->spawnedPrefabs)) Destroy(z.get());
  Step(2);
  ASSERT_EQ(cleared, 1);
  // Read inside the callback, so the total still stands when listeners hear of the clear; the next
  // wave then counts afresh.
  EXPECT_EQ(sentAtClear, 1370);
  AdvanceSeconds(1.0 + 0.6);                      // the pause, 1-2's first interval
  EXPECT_NEAR(s->waveStartedAt(), 12.65f, 0.1f);  // cleared at 11.65, then the pause (no hint object to wait for)
  EXPECT_EQ(s->waveHealthSent(), 600);
  EXPECT_LT(s->bossSeconds(), 0.0f) << "no boss was fought";
}

TEST_F(ZombieSpawnerTest, SortingFollowsTheRowAndTheSpawnOrder) {
  ZombieSpawner* s = Spawner(2);
  GameObject* prefab = Prefab();
  prefab->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()->SetSortingOrder(3);
  Step();
  s->currentWaveOrderOffset = 0;
  s->SpawnZombie(s->spawnPoints[1].get(), WaveData::WavePrefab{Ref<GameObject>(prefab), 1}, 2, 1.0f, 0.0f);
  s->SpawnZombie(s->spawnPoints[1].get(), WaveData::WavePrefab{Ref<GameObject>(prefab), 1}, 2, 1.0f, 0.0f);
  auto* second = s->spawnedPrefabs[1]->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>();
  EXPECT_EQ(second->sortingLayerName(), "Row2");
  EXPECT_EQ(second->sortingOrder(), 3 + 100 + 2 * 20);
  // Changes the template only after two copies were made, so just the third starts from the
  // largest int, where adding a positive offset would overflow.
  prefab->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()->SetSortingOrder(std::numeric_limits<int>::max());
  s->SpawnZombie(s->spawnPoints[1].get(), WaveData::WavePrefab{Ref<GameObject>(prefab), 1}, 2, 1.0f, 0.0f);
  auto* third = s->spawnedPrefabs[2]->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>();
  EXPECT_EQ(third->sortingOrder(), std::numeric_limits<int>::max());  // saturates, never wraps to the back
}

// A wave waits for its zombies to report that they have gone. The rock has no health component to
// do so; if it counted, the wave would never clear.
TEST_F(ZombieSpawnerTest, ACopyThatCannotReportItsEndDoesNotHoldTheWave) {
  ZombieSpawner* s = Spawner(1);
  GameObject* rock = Make("Rock");
  rock->transform()->SetPosition({0, 100});
  s->waves.push_back(Wave("1-1", rock, 1, 0.5f, 0.0f));
  int cleared = 0;
  s->OnWaveStart.Subscribe([&] { ++cleared; });
  Step();
  s->StartWave();
  AdvanceSeconds(11.0);
  EXPECT_EQ(cleared, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the spawned copy 'Rock(Clone)' has no Destroyable; it does not count for the wave"));
}

}  // namespace
}  // namespace fr::test
