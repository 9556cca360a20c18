#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "board/planting/PlantingSystem.h"
#include "board/planting/ShovelScript.h"
#include "board/shop/PlantsJ.h"
#include "board/sun/SunSpawner.h"
#include "board/sun/SunValueManager.h"
#include "bonds/registry/BondDisplaySystem.h"
#include "equipment/EnhancementManager.h"
#include "plants/PlantAttack.h"
#include "plants/Plantsx.h"
#include "platform/core/Time.h"
#include "shared/RunStatistics.h"
#include "support/EngineFixture.h"
#include "waves/BattleOutcome.h"
#include "waves/OpenHouse.h"
#include "waves/Zombie.h"
#include "waves/ZombieHealth.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {
namespace {

class BattleSceneTest : public EngineFixture {
 protected:
  // Fills the shop with one card, as a player who refreshed until five of it showed: the tier-one list
  // holds only that card, and D refreshes (for 2 sun).
  void StockShopWith(const std::string& card) {
    PlantsJ* shop = PlantsJ::Instance();
    ASSERT_NE(shop, nullptr);
    shop->prefabList1f = {Ref<GameObject>(Resources::Load<GameObject>(card))};
    TapKey(KeyCode::D);
  }
};

TEST_F(BattleSceneTest, TheRealBattleRunsItsWavesHeadless) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  OpenTheHouse();
  ZombieSpawner* spawner = ZombieSpawner::Instance();
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ(spawner->waves.size(), 35u);
  EXPECT_EQ(spawner->waves.front().waveName, "1-1");
  EXPECT_EQ(spawner->waves.back().waveName, "5-7");
  int guard = 0;
  while (spawner->currentWaveName() != "1-2" && guard++ < 60 * 240) Step();
  EXPECT_EQ(spawner->currentWaveName(), "1-2");
  EXPECT_EQ(spawner->waveNumberText->text, "阶段: 1-2");
  EXPECT_EQ(spawner->wavesCleared(), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The top bar names the coming wave from the first frame, while the battle still waits for it.
TEST_F(BattleSceneTest, TheWaveLabelNamesTheFirstWaveBeforeItStarts) {
  const std::pair<const char*, const char*> cases[] = {{"Battle", "阶段: 1-1"}, {"BossFight", "阶段: 5-7"}};
  for (const auto& [scene, label] : cases) {
    SCOPED_TRACE(scene);
    Restart(FIVEROWS_CONTENT_DIR);
    ASSERT_TRUE(engine().LoadSceneNow(scene));
    Step();
    ZombieSpawner* spawner = ZombieSpawner::Instance();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->waveNumberText->text, label);
    EXPECT_EQ(spawner->currentWaveName(), "") << "no wave has started";
  }
}

TEST_F(BattleSceneTest, ThePanelsOfTheWaveLoopAnswerRealClicks) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  OpenTheHouse();
  ZombieSpawner* spawner = ZombieSpawner::Instance();
  GameObject* endOfWave = spawner->endOfWaveUI.get();
  ASSERT_NE(endOfWave, nullptr);
  // "1-3" opens the end-of-wave panel with three offers of one level.
  ASSERT_TRUE(StepUntil([&] { return endOfWave->activeSelf(); }, 600));
  EXPECT_EQ(spawner->currentWaveName(), "1-3");
  EnhancementManager* offers = EnhancementManager::Instance();
  ASSERT_NE(offers, nullptr);
  ASSERT_EQ(offers->spawnedObjects.size(), 3u);
  const std::string first = offers->spawnedObjects.at(1).code;
  // The middle place's "刷新" (800 px down) brings another card of the level.
  Click({960, 800});
  const EnhancementManager::Offer& middle = offers->spawnedObjects.at(1);
  EXPECT_NE(middle.code, first);
  EXPECT_EQ(middle.level, offers->currentLevel);
  // A click on the middle card (600 px down) applies what it offers and closes the panel.
  SunValueManager* sun = SunValueManager::Instance();
  PlantsJ* shop = PlantsJ::Instance();
  SunSpawner* drops = SunSpawner::Instance();
  auto economy = [&] {
    return std::make_tuple(sun->currentLevel, sun->currentExperience, sun->upgradeMode, shop->freeD, shop->enableFreeRefreshOnDraw,
                           shop->freeRefreshProbability, drops->yanggShu);
  };
  const auto before = economy();
  const std::string picked = middle.code;
  Click({960, 600});
  EXPECT_FALSE(endOfWave->activeSelf());
  EXPECT_NE(economy(), before) << picked << " changed nothing";
  EXPECT_EQ(RunStatistics::Current().enhancementsTaken, 1);
  EXPECT_TRUE(offers->destroyedCodes.count(picked));
  EXPECT_FALSE(offers->destroyedCodes.count(first)) << "re-rolled away, it may come back";
  EXPECT_TRUE(StepUntil([&] { return spawner->currentWaveName() == "1-4"; }, 600));
  // "1-4" ends with the taco: clicking it opens the shop, whose "收下" lets the next wave come.
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(spawner->tacoInstance); }, 600));
  EXPECT_EQ(spawner->currentWaveName(), "1-4");
  Click({1800, 750});
  ASSERT_TRUE(spawner->isShopOpen);
  Click({960, 600});
  EXPECT_FALSE(spawner->shouldPauseWave);
  EXPECT_TRUE(StepUntil([&] { return spawner->currentWaveName() == "1-5"; }, 600));
}

// The board in a player's hands, by mouse and keys on the real scene: a plant bought from the shop and
// dragged onto the lawn fights and counts its bonds, dragged back it stops, the shovel removes it, F and the button buy
// experience.
TEST_F(BattleSceneTest, TheBoardAnswersTheMouseAndTheKeys) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  Step(2);
  PlantingSystem* board = PlantingSystem::Instance();
  ASSERT_NE(board, nullptr);
  Transform* lawn = GameObject::Find("/Field/Field 3-3")->transform();
  EXPECT_EQ(PlantingSystem::PlantOn(GameObject::Find("/Bench/Bench 1")->transform()), nullptr) << "the bench starts empty";
  StockShopWith("cards/1001");
  Click(ScreenOf("/Shop/I(1)"));
  Ref<GameObject> peaShooter(PlantingSystem::PlantOn(GameObject::Find("/Bench/Bench 1")->transform()));
  ASSERT_TRUE(peaShooter);
  ASSERT_EQ(peaShooter->GetComponent<Plantsx>()->plantCode, "1001");

  Drag(ScreenOf("/Bench/Bench 1"), ScreenOf("/Field/Field 3-3"));
  ASSERT_EQ(PlantingSystem::PlantOn(lawn), peaShooter.get());
  EXPECT_EQ(board->plantedPlantTypes.at("1001"), 1);
  EXPECT_EQ(BondDisplaySystem::Instance()->BondLevel("射手"), 1);
  EXPECT_EQ(BondDisplaySystem::Instance()->BondLevel("绿叶"), 1);
  Step();
  auto* attack = peaShooter->GetComponent<PlantAttack>();
  EXPECT_TRUE(attack->enabled()) << "on the lawn it fights";

  ZombieSpawner* spawner = ZombieSpawner::Instance();
  WaveData::WavePrefab walker{Ref<GameObject>(Resources::Load<GameObject>("zombies/NormalZombie")), 1};
  spawner->SpawnZombie(GameObject::Find("/ZombieSpawner/Row3")->transform(), walker, 0, 1.0f, 0.0f);
  const RunStatistics& stats = RunStatistics::Current();
  const int shots = stats.shotsFired;
  for (int frame = 0; frame < 60 * 30 && stats.shotsFired == shots; ++frame) Step();
  EXPECT_GT(stats.shotsFired, shots);

  Drag(ScreenOf("/Field/Field 3-3"), ScreenOf("/Bench/Bench 1"));
  EXPECT_EQ(peaShooter->transform()->parent()->name(), "Bench 1");
  Step();
  EXPECT_FALSE(attack->enabled()) << "on the bench it rests";
  EXPECT_TRUE(board->plantedPlantTypes.empty());
  EXPECT_EQ(BondDisplaySystem::Instance()->BondLevel("射手"), 0);

  PressKey(KeyCode::E);
  Step();
  ReleaseKey(KeyCode::E);
  Click(ScreenOf("/Bench/Bench 1"));
  EXPECT_FALSE(peaShooter) << "the shovel removed it";
  EXPECT_FALSE(GameObject::Find("Shovel")->GetComponent<ShovelScript>()->isDragging);
  Click(ScreenOf("/ShovelSlot"));
  EXPECT_TRUE(GameObject::Find("Shovel")->GetComponent<ShovelScript>()->isDragging) << "a click on the shovel picks it up";
  Click(ScreenOf("/ShovelSlot"));
  EXPECT_FALSE(GameObject::Find("Shovel")->GetComponent<ShovelScript>()->isDragging) << "and one at its place puts it back";

  SunValueManager* economy = SunValueManager::Instance();
  economy->totalValue = 20;
  const int sun = economy->totalValue;
  PressKey(KeyCode::F);
  Step();
  ReleaseKey(KeyCode::F);
  Click({1340.0f, 50.0f});  // the buy-experience button
  AdvanceSeconds(1.0);
  EXPECT_EQ(economy->totalValue, sun - 8);
  EXPECT_EQ(economy->currentExperience, 8);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The shop loop with real clicks: three pea shooter cards bought become a two-star pea shooter on the
// bench, the sun pays for the refresh and the three cards, and the bought cards leave their slots.
TEST_F(BattleSceneTest, ThreeBoughtPeaShootersBecomeATwoStar) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  Step(2);
  SunValueManager* economy = SunValueManager::Instance();
  const int sun = economy->totalValue;
  StockShopWith("cards/1001");
  for (const char* slot : {"/Shop/I(1)", "/Shop/I(2)", "/Shop/I(3)"}) Click(ScreenOf(slot));
  AdvanceSeconds(1.0);
  const GameObject* merged = PlantingSystem::PlantOn(GameObject::Find("/Bench/Bench 1")->transform());
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->GetComponent<Plantsx>()->plantname, "豌豆射手_2");
  EXPECT_FALSE(merged->GetComponent<PlantAttack>()->enabled()) << "on the bench it rests";
  EXPECT_EQ(PlantingSystem::PlantOn(GameObject::Find("/Bench/Bench 2")->transform()), nullptr);
  EXPECT_EQ(economy->totalValue, sun - PlantsJ::kRefreshPrice - 3);
  const std::vector<Ref<GameObject>>& cards = PlantsJ::Instance()->spawnedPrefabs;
  EXPECT_EQ(std::count_if(cards.begin(), cards.end(), [](const Ref<GameObject>& c) { return static_cast<bool>(c); }), 2);
  EXPECT_EQ(RunStatistics::Current().plantsBought, 3);
  EXPECT_EQ(RunStatistics::Current().merges, 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The battle's ends on the real board: a zombie in the house stops the game behind the lose panel, and
// its "再试一次" starts the battle afresh at normal speed; the kill zone past the street fells a zombie
// with its death animation and removes it.
TEST_F(BattleSceneTest, TheHouseLosesTheBattleTryAgainStartsAfreshAndTheKillZoneFells) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  Step(2);
  const GameObject* zombie = Resources::Load<GameObject>("zombies/NormalZombie");
  ASSERT_NE(zombie, nullptr);
  Ref<GameObject> felled(Instantiate(zombie, Vector3{11.0f, 1.0f}, 0.0f));
  AdvanceSeconds(0.2);
  ASSERT_TRUE(felled);
  EXPECT_TRUE(felled->GetComponent<ZombieHealth>()->isDead) << "it falls, rather than walking on headless";
  AdvanceSeconds(3.0);
  EXPECT_FALSE(felled) << "and then it is gone";
  EXPECT_EQ(RunStatistics::Current().zombiesKilled, 1);

  Instantiate(zombie, GameObject::Find("/LoseZone")->transform()->position() + Vector3{0.6f, 0.0f}, 0.0f);
  GameObject* lose = BattleOutcome::Instance()->loseUI.get();  // Find sees no inactive panel
  ASSERT_TRUE(StepUntil([&] { return lose->activeSelf(); }, 20));
  EXPECT_EQ(BattleOutcome::Instance()->outcome(), BattleOutcome::Outcome::Lost);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(RunStatistics::Current().zombiesReachedHouse, 1);
  Click({790, 660});  // "再试一次"
  Step(2);
  EXPECT_EQ(Time::timeScale(), 1.0f) << "a reloaded battle is never frozen";
  ASSERT_NE(BattleOutcome::Instance(), nullptr);
  EXPECT_EQ(BattleOutcome::Instance()->outcome(), BattleOutcome::Outcome::Playing);
  EXPECT_FALSE(BattleOutcome::Instance()->loseUI->activeSelf());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The kill zone meets zombies alone, charmed ones (on the plants' layer) too: a plant's shot that flies
// past the street passes through it without a word.
TEST_F(BattleSceneTest, TheKillZoneFellsACharmedZombieAndLetsShotsThrough) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  Step(2);
  const GameObject* zombie = Resources::Load<GameObject>("zombies/NormalZombie");
  const GameObject* spike = Resources::Load<GameObject>("shots/Spike");
  ASSERT_NE(zombie, nullptr);
  ASSERT_NE(spike, nullptr);
  log.Clear();
  Instantiate(spike, Vector3{11.0f, 2.0f}, 0.0f);
  AdvanceSeconds(0.2);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "the shot never met the kill zone";

  Ref<GameObject> charmed(Instantiate(zombie, Vector3{5.0f, 1.0f}, 0.0f));
  Step(2);
  charmed->GetComponent<Zombie>()->isCharming = true;
  Step();
  ASSERT_EQ(charmed->layer(), LayerMask::NameToLayer("Plant"));
  charmed->transform()->SetPosition(Vector3{11.0f, 1.0f});
  AdvanceSeconds(0.2);
  ASSERT_TRUE(charmed);
  EXPECT_TRUE(charmed->GetComponent<ZombieHealth>()->isDead);
}

}  // namespace
}  // namespace fr::test
