#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Graphic.h"
#include "support/EngineFixture.h"
#include "waves/OpenHouse.h"
#include "waves/Zombie.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

using RowCounts = std::array<int, 5>;

class WavePreviewTest : public EngineFixture {
 protected:
  void StartBattle(std::uint32_t seed) {
    Restart(FIVEROWS_CONTENT_DIR);
    Random::InitState(seed);
    ASSERT_TRUE(engine().LoadSceneNow("Battle"));
    OpenTheHouse();
    Step();
  }

  // What the markers show: the count on each row's marker, 0 for a hidden one.
  static RowCounts Shown() {
    RowCounts shown{};
    for (int row = 1; row <= 5; ++row) {
      const GameObject* marker = GameObject::Find("/HUD/WavePreview/Row" + std::to_string(row));
      if (!marker || !marker->activeInHierarchy()) continue;
      const std::string text = marker->transform()->Find("Count")->gameObject()->GetComponent<Text>()->text;
      EXPECT_EQ(text.rfind("×", 0), 0u) << text;
      shown[static_cast<std::size_t>(row - 1)] = std::stoi(text.substr(std::string("×").size()));
    }
    return shown;
  }

  // The rows of the wave's zombies, once all have come (on an empty lawn none has gone by then).
  static RowCounts Spawned(const ZombieSpawner& spawner) {
    RowCounts rows{};
    for (const Ref<GameObject>& copy : spawner.spawnedPrefabs) {
      const int row = copy ? copy->GetComponent<Zombie>()->pos_row : 0;
      EXPECT_TRUE(row >= 1 && row <= 5) << row;
      if (row >= 1 && row <= 5) ++rows[static_cast<std::size_t>(row - 1)];
    }
    return rows;
  }
};

// The markers show, during each wave's countdown, exactly the rows and numbers its zombies then walk,
// stay unchanged until it starts, and are gone from its first zombie on.
TEST_F(WavePreviewTest, TheMarkersShowTheRowsTheWaveThenUses) {
  for (const std::uint32_t seed : {1u, 8u, 15u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    StartBattle(seed);
    ZombieSpawner* spawner = ZombieSpawner::Instance();
    ASSERT_NE(spawner, nullptr);
    for (const int wave : {0, 1}) {
      SCOPED_TRACE("wave " + std::to_string(wave));
      const RowCounts shown = Shown();
      int total = 0;
      for (int n : shown) total += n;
      int expected = 0;
      for (const auto& entry : *spawner->waves[static_cast<std::size_t>(wave)].prefabsToSpawn) expected += entry.count;
      EXPECT_EQ(total, expected) << "every zombie of the wave is shown";
      ASSERT_TRUE(StepUntil([&] { return !spawner->spawnedPrefabs.empty() || Shown() != shown; }, 60));
      EXPECT_EQ(spawner->currentWaveIndex, wave);
      EXPECT_TRUE(spawner->spawnedPrefabs.size() <= 1u) << "the markers changed before the wave came";
      Step();
      EXPECT_EQ(Shown(), RowCounts{}) << "the markers stay while the wave spawns";
      ASSERT_TRUE(StepUntil([&] { return spawner->generationCompleted; }, 120));
      EXPECT_EQ(Spawned(*spawner), shown);
      ASSERT_TRUE(StepUntil([&] { return spawner->wavesCleared() == wave + 1; }, 120));
      Step();
    }
  }
}

// A seed plans alike every run, before any input.
TEST_F(WavePreviewTest, ASeedShowsTheSameRowsEveryRun) {
  StartBattle(4);
  const std::vector<int> first = ZombieSpawner::Instance()->plannedPoints;
  const RowCounts shown = Shown();
  StartBattle(4);
  EXPECT_EQ(ZombieSpawner::Instance()->plannedPoints, first);
  EXPECT_EQ(Shown(), shown);
  EXPECT_FALSE(first.empty());
}

}  // namespace
}  // namespace fr::test
