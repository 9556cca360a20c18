/*
 * Checks how a battle comes to an end: a zombie reaching the house, the last wave cleared, or a
 * direct call to Lose. The fixture wires two inactive panels and their figure texts to one
 * BattleOutcome, and each test then drives that object through trigger contacts, a running spawner
 * or its own methods. Results are read from the panels, the outcome, the time scale and the
 * statistics behind RunStatistics::Current(). Tests with waves must call RunningSpawner before
 * ClearTheWave, since the latter kills what the spawner has put on the field.
 */
#include <gtest/gtest.h>

#include "platform/content/Resources.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "shared/RunStatistics.h"
#include "waves/BattleOutcome.h"
#include "waves/Gameover.h"
#include "waves/TriggerToKillZombie.h"
#include "waves/WavesFixture.h"

namespace fr::test {
namespace {

// The house's lose zone, the kill zone and the battle's outcome, on a small field.
class BattleEndTest : public WavesFixture {
 protected:
  void SetUp() override {
    WavesFixture::SetUp();
    loseUI = Make("LosePanel");
    // Both panels start hidden, so a panel found active later was opened by the code under test.
    loseUI->SetActive(false);
    winUI = Make("VictoryPanel");
    winUI->SetActive(false);
    figures = Add<Text>(Make("Figures", winUI));
    loseFigures = Add<Text>(Make("Figures", loseUI));
    outcome = Add<BattleOutcome>(Make("Outcome"));
    outcome->loseUI.Reset(loseUI);
    outcome->winUI.Reset(winUI);
    outcome->winFiguresText.Reset(figures);
    outcome->loseFiguresText.Reset(loseFigures);
    // The bars make a prefix easy to compare: the first two figures of "2|2|0:31" are the four
    // characters that substr(0, 4) keeps, which leaves the running time out of the check.
    outcome->figuresFormat = "{0}|{1}|{2}";
  }
  GameObject* Zone(Vector3 at) {
    GameObject* zone = Make("Zone");
    zone->transform()->SetPosition(at);
    Add<BoxCollider2D>(zone)->isTrigger = true;
    return zone;
  }
  GameObject* LoseZone(Vector3 at) {
    GameObject* zone = Zone(at);
    Add<Gameover>(zone)->loseUI.Reset(loseUI);
    return zone;
  }
  GameObject* ZombieAt(Vector3 at, const char* tag = "Zombie") {
    GameObject* t = ZombieTemplate();
    t->transform()->SetPosition({100, 100});  // out of every zone until it goes at the frame's end
    GameObject* z = Instantiate(t, at, 0.0f);
    Destroy(t);
    z->tag = tag;
    return z;
  }
  // A spawner with `waves` waves of one zombie each, started.
  ZombieSpawner* RunningSpawner(int waves, bool endless = false) {
    ZombieSpawner* spawner = Spawner(1);
    GameObject* t = ZombieTemplate();
    // Parked far off the field and without a parent, the template outlives this call as the source
    // of every wave's copies, and ClearTheWave passes it over.
    t->transform()->SetPosition({100, 100});
    for (int i = 1; i <= waves; ++i) spawner->waves.push_back(Wave(std::to_string(i), t, 1, 0.1f, 0.1f));
    spawner->isEndless = endless;
    Step();
    spawner->StartWave();
    AdvanceSeconds(10.0);  // the wait before the first wave
    return spawner;
  }
  // Kills the spawned zombies (under their spawn point; the template stands alone) and runs until the
  // spawner's loop has seen it.
  void ClearTheWave() {
    // Gives the wave's single zombie time to spawn; a search made at once could find nothing to
    // kill.
    AdvanceSeconds(0.5);
    for (ZombieHealth* z : scene().FindObjectsOfType<ZombieHealth>()) {
      if (z->transform()->parent()) z->Diesj();
    }
    Step(3);
  }
  GameObject* loseUI = nullptr;
  GameObject* winUI = nullptr;
  Text* figures = nullptr;
  Text* loseFigures = nullptr;
  BattleOutcome* outcome = nullptr;
};

TEST_F(BattleEndTest, AZombieInTheHouseLosesAndStopsTheGameWhileACharmedOnePasses) {
  LoseZone({0, 0});
  ZombieAt({0, 0}, "Plant");  // charmed zombies carry the plants' tag
  // Frames as long as the fixed step let physics run along with them, and the trigger contacts
  // come from physics.
  Step(3, Clock::kFixedDeltaTime);
  EXPECT_FALSE(loseUI->activeSelf());
  EXPECT_EQ(outcome->outcome(), BattleOutcome::Outcome::Playing);

  ZombieAt({0, 0});
  Step(3, Clock::kFixedDeltaTime);
  EXPECT_TRUE(loseUI->activeSelf());
  EXPECT_EQ(outcome->outcome(), BattleOutcome::Outcome::Lost);
  EXPECT_EQ(Time::timeScale(), 0.0f) << "waves, spawns and plants halt behind the panel";
  EXPECT_EQ(RunStatistics::Current().zombiesReachedHouse, 1);
  EXPECT_EQ(RunStatistics::Current().zombiesKilled, 0) << "reaching the house is no kill";
  // No spawner runs here and the zombie was not killed, so all three figures are zero.
  EXPECT_EQ(loseFigures->text, "0|0|0:00") << "the lose panel shows the run's figures as the victory panel does";
  EXPECT_EQ(figures->text, "");
}

TEST_F(BattleEndTest, ThePanelsCountOnlyThisBattlesKills) {
  // Set before RunningSpawner plays the first frame. If these seven were counted in, one figure
  // would read 8 and the prefix could not be "1|1|".
  RunStatistics::Current().zombiesKilled = 7;  // an earlier battle of the session, or the one restarted
  RunningSpawner(2);
  ClearTheWave();
  outcome->Lose();
  EXPECT_EQ(loseFigures->text.substr(0, 4), "1|1|") << loseFigures->text;
}

TEST_F(BattleEndTest, TheKillZoneKillsAndRemovesZombiesAndWarnsOfAnythingElse) {
  GameObject* zone = Zone({0, 0});
  Add<TriggerToKillZombie>(zone);
  // A Ref turns false once its object is destroyed, which a raw pointer could not show after the
  // steps below.
  Ref<GameObject> zombie(ZombieAt({0, 0}));
  int reported = 0;
  zombie->GetComponent<ZombieHealth>()->OnDestroyed().Subscribe([&] { ++reported; });
  // The crate carries a body and a collider but no ZombieHealth, so it takes the warning path
  // while the zombie in the same zone is killed.
  GameObject* crate = Make("Crate");
  Add<Rigidbody2D>(crate)->SetBodyType(RigidbodyType2D::Kinematic);
  Add<BoxCollider2D>(crate)->isTrigger = true;
  Step(3, Clock::kFixedDeltaTime);
  EXPECT_FALSE(zombie) << "a zombie without a death animation goes at once, not headless";
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(RunStatistics::Current().zombiesKilled, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Zombie detected, calling Die method."));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Trigger entered by: Crate"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No ZombieHealth component found on the object that entered the trigger."));
}

TEST_F(BattleEndTest, ClearingTheLastWaveWinsAndEndlessGoesOnFromThere) {
  ZombieSpawner* spawner = RunningSpawner(2);
  ClearTheWave();
  EXPECT_EQ(outcome->outcome(), BattleOutcome::Outcome::Playing) << "one wave is still to come";
  AdvanceSeconds(1.5);
  ClearTheWave();
  EXPECT_EQ(outcome->outcome(), BattleOutcome::Outcome::Won);
  EXPECT_TRUE(winUI->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(figures->text.substr(0, 4), "2|2|") << figures->text;

  // Going on hides the panel and restarts time but leaves the outcome at Won, which the last check
  // of this test relies on.
  outcome->ContinueEndless();
  EXPECT_FALSE(winUI->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  AdvanceSeconds(1.5);
  EXPECT_EQ(spawner->currentWaveName(), "无尽-1");
  // Broken through in endless mode: the game stops, but the battle was won.
  ClearTheWave();
  outcome->Lose();
  EXPECT_TRUE(loseUI->activeSelf());
  // Two listed waves and one endless wave, each with one zombie: three of both.
  EXPECT_EQ(loseFigures->text.substr(0, 4), "3|3|") << "the endless wave counts: " << loseFigures->text;
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(outcome->outcome(), BattleOutcome::Outcome::Won);
}

TEST_F(BattleEndTest, AnEndlessBattleIsNeverWon) {
  RunningSpawner(1, true);
  ClearTheWave();
  AdvanceSeconds(1.5);
  ClearTheWave();
  EXPECT_EQ(outcome->outcome(), BattleOutcome::Outcome::Playing);
  EXPECT_FALSE(winUI->activeSelf());
}

}  // namespace
}  // namespace fr::test
