#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Graphic.h"
#include "presentation/info/FigurePicture.h"
#include "support/EngineFixture.h"
#include "waves/OpenHouse.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

using Kinds = std::vector<std::pair<std::string, int>>;

class NextWavePanelTest : public EngineFixture {
 protected:
  // The real battle on an empty lawn, its first wave being the one at `wave`.
  ZombieSpawner* StartBattleAt(int wave) {
    Restart(FIVEROWS_CONTENT_DIR);
    Random::InitState(5);
    EXPECT_TRUE(engine().LoadSceneNow("Battle"));
    OpenTheHouse();
    ZombieSpawner* spawner = ZombieSpawner::Instance();
    EXPECT_NE(spawner, nullptr);
    if (spawner) spawner->currentWaveIndex = wave;
    Step();
    return spawner;
  }

  static GameObject* Body() { return GameObject::Find("/HUD/NextWavePanel/Body"); }
  static bool Shown() { return Body() && Body()->activeInHierarchy(); }
  static std::string TextAt(const std::string& path) {
    const GameObject* object = GameObject::Find("/HUD/NextWavePanel/Body/" + path);
    return object ? object->GetComponent<Text>()->text : "(missing)";
  }

  // The kinds the panel shows, in order: each slot's picture names its figure, its count its number.
  static Kinds ShownKinds() {
    Kinds kinds;
    for (int slot = 1; slot <= 6; ++slot) {
      const std::string name = "Slot" + std::to_string(slot);
      const GameObject* object = GameObject::Find("/HUD/NextWavePanel/Body/" + name);
      if (!object || !object->activeInHierarchy()) continue;
      const auto* picture = object->GetComponentInChildren<FigurePicture>();
      const GameObject* figure = picture ? picture->shown() : nullptr;
      EXPECT_NE(figure, nullptr) << name << " has no picture";
      // The piece it copies, and at least a body and a head drawn from the figure.
      EXPECT_GE(picture ? picture->transform()->children().size() : 0u, 3u) << name;
      const std::string count = TextAt(name + "/Count");
      EXPECT_EQ(count.rfind("×", 0), 0u) << count;
      kinds.emplace_back(figure ? figure->name : "", std::stoi(count.substr(std::string("×").size())));
    }
    return kinds;
  }

  // The number the countdown shows, -1 for anything else.
  static int CountdownSeconds() {
    const std::string text = TextAt("Countdown");
    const std::size_t unit = text.find(" 秒后到来");
    return unit == std::string::npos ? -1 : std::stoi(text.substr(0, unit));
  }
};

// The panel lists the coming wave's kinds in the order of its list with their numbers, and says so for
// the boss wave, where the boss comes first.
TEST_F(NextWavePanelTest, ListsTheComingWavesKindsAndCounts) {
  struct Case {
    int wave;
    std::string title;
    Kinds kinds;
  };
  const std::vector<Case> cases{
      {0, "下一波 1-1", {{"NormalZombie", 2}}},
      {9, "下一波 2-3", {{"NormalZombie", 6}, {"FastZombie", 2}, {"ConeZombie", 1}}},
      {34,
       "首领来袭",
       {{"DrMorvath", 1}, {"NormalZombie", 17}, {"FastZombie", 6}, {"ConeZombie", 5}, {"BucketZombie", 6}, {"HelmetZombie", 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("wave " + std::to_string(c.wave));
    ZombieSpawner* spawner = StartBattleAt(c.wave);
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TextAt("Title"), c.title);
    EXPECT_EQ(ShownKinds(), c.kinds);
    // The same numbers as the spawner will send.
    int listed = 0;
    for (const auto& entry : *spawner->waves[static_cast<std::size_t>(c.wave)].prefabsToSpawn) listed += entry.count;
    int shown = 0;
    for (const auto& [name, count] : ShownKinds()) shown += name == "DrMorvath" ? 0 : count;
    EXPECT_EQ(shown, listed);
  }
}

// Before the first wave and between waves the countdown falls second by second, never below 0, reaches
// 0 as the wave starts sending, and the panel is gone while the wave is under way.
TEST_F(NextWavePanelTest, TheCountdownReachesZeroAsTheWaveStarts) {
  ZombieSpawner* spawner = StartBattleAt(0);
  ASSERT_NE(spawner, nullptr);
  for (const int wave : {0, 1}) {
    SCOPED_TRACE("wave " + std::to_string(wave));
    ASSERT_TRUE(StepUntil([&] { return Shown() && CountdownSeconds() >= 0; }, 120));
    // 10 s before the battle's first wave, 1 s after a cleared one; then the wave's hint.
    const float hint = spawner->waves[static_cast<std::size_t>(wave)].hintDuration;
    EXPECT_NEAR(spawner->secondsToComingWave(), (wave == 0 ? 10.0f : 1.0f) + hint, 0.05f);
    int last = CountdownSeconds();
    float lastSeconds = spawner->secondsToComingWave();
    while (Shown()) {
      const int now = CountdownSeconds();
      ASSERT_GE(now, 0);
      ASSERT_LE(now, last) << "the countdown went up";
      last = now;
      lastSeconds = spawner->secondsToComingWave();
      Step();
      ASSERT_TRUE(spawner->wavesCleared() == wave) << "the panel outlived its wave";
    }
    EXPECT_LE(lastSeconds, 1.0f / 30.0f) << "the wave came before the countdown ran out";
    EXPECT_TRUE(spawner->plannedPoints.empty()) << "the panel went before its wave started";
    EXPECT_EQ(spawner->currentWaveIndex, wave);
    ASSERT_TRUE(StepUntil([&] { return spawner->wavesCleared() == wave + 1; }, 200));
  }
}

// After a wave that offers enhancements, the next one waits on the player: no number until the offer
// is closed, then its hint's seconds.
TEST_F(NextWavePanelTest, AnOpenOfferHoldsTheCountdown) {
  ZombieSpawner* spawner = StartBattleAt(2);
  ASSERT_NE(spawner, nullptr);
  ASSERT_TRUE(spawner->waves[2].showEndOfWaveUI);
  ASSERT_TRUE(StepUntil([&] { return spawner->wavesCleared() == 1; }, 200));
  Step();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(TextAt("Title"), "下一波 1-4");
  EXPECT_EQ(TextAt("Countdown"), "准备好后到来");
  Step(120);
  EXPECT_EQ(TextAt("Countdown"), "准备好后到来");
  spawner->endOfWaveUI->SetActive(false);
  Step(2);
  EXPECT_EQ(CountdownSeconds(), 4);
}

}  // namespace
}  // namespace fr::test
