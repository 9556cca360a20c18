/*
 * Exercises the boss of the last wave and its helpers: the controller that picks drop positions
 * and drops zombies or fireballs, the rolling fireball, the sound controller, and the component
 * that keeps particles in their sprite's sorting slot. Most tests assemble a small boss by hand
 * and call its methods directly, as beats and animations would, then read the animator state, the
 * log and the objects hanging below the positions. Choosing and dropping are separate steps: a
 * position must be selected before SpawnZombie can drop anything there. The last test runs the
 * shipped boss fight from real content instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "plants/PlantHealth.h"
#include "plants/Plantsx.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "shared/AudioManager.h"
#include "waves/DrMorvathAudioController.h"
#include "waves/DrMorvathController.h"
#include "waves/Fireball.h"
#include "waves/LzTucheng.h"
#include "waves/WavesFixture.h"

namespace fr::test {
namespace {

// Builds a boss whose animator can be read by state name. The animator holds a plain pointer to
// controller_, so the controller lives in the fixture and has to outlast every boss that uses it.
class DrMorvathTest : public WavesFixture {
 protected:
  // A controller whose every trigger leads to a state of the trigger's name, so the state shows which
  // animation the boss asked for.
  void BuildController(const std::vector<std::string>& triggers) {
    AnimationClip hold;
    hold.name = "hold";
    controller_.clips.push_back(hold);
    AnimatorState idle;
    idle.name = "Idle";
    // Idle is pushed first, and it is the state the animator reports until a trigger fires.
    controller_.states.push_back(idle);
    for (const std::string& name : triggers) {
      controller_.AddParameter(AnimatorParameter{name, ParameterType::Trigger, 0.0f});
      AnimatorState state;
      state.name = name;
      controller_.states.push_back(state);
      AnimatorTransition to;
      // The target is the index of the state just added. With Idle at 0, "st" becomes 1 and "ft"
      // becomes 2, so the transition has to be built after the push.
      to.target = static_cast<int>(controller_.states.size()) - 1;
      to.conditions.push_back(AnimatorCondition{controller_.ParameterIndex(name), AnimatorCondition::Mode::If, 0.0f});
      // Transitions from any state let a trigger take effect whatever animation is showing, so
      // tests can fire them in any order.
      controller_.anyState.push_back(to);
    }
  }

  // The boss with `positions` drop positions (named as rows) and `fireballs` fireball triggers; started.
  DrMorvathController* Boss(int positions = 5, int fireballs = 5, int triggers = -1) {
    // A negative count means one trigger per position. A smaller explicit count builds the
    // mismatched list that the broken-data test needs.
    if (triggers < 0) triggers = positions;
    std::vector<std::string> names{"st", "ft"};
    GameObject* b = Make("Boss");
    b->transform()->SetPosition({7.5f, 1.0f});
    auto* boss = Add<DrMorvathController>(b);
    for (int i = 1; i <= positions; ++i) {
      GameObject* p = Make("Row" + std::to_string(i), b);
      // Row 1 sits at local height 2 and row 5 at -2. With the boss at (7.5, 1), Row3 stands at
      // (8.5, 1) in the world.
      p->transform()->SetLocalPosition({1.0f, 3.0f - static_cast<float>(i)});
      Add<SpriteRenderer>(p)->SetSortingLayerName("Row" + std::to_string(i));
      boss->spawnPositions.emplace_back(p->transform());
    }
    for (int i = 1; i <= triggers; ++i) {
      boss->animationTriggers.push_back("pos" + std::to_string(i));
      names.push_back(boss->animationTriggers.back());
    }
    for (int i = 1; i <= fireballs; ++i) {
      boss->fireballTriggers.push_back("fire" + std::to_string(i));
      names.push_back(boss->fireballTriggers.back());
    }
    // Appends to controller_ rather than replacing it, so a test that builds more than one boss
    // has to reset the controller in between.
    BuildController(names);
    Add<Animator>(b)->controller = &controller_;
    GameObject* minion = ZombieTemplate(3);
    minion->transform()->SetPosition({0, 100});
    boss->zombiePrefabs.emplace_back(minion);
    GameObject* fire = Make("Fire");
    fire->transform()->SetPosition({0, 100});
    // Without speed, a dropped fireball stays where it was put and cannot roll away or reach an
    // end during a test.
    Add<Fireball>(fire)->speed = 0.0f;
    boss->fireall.Reset(fire);
    // The first frame lets the boss check its lists, so complaints about broken data are already
    // in the log when this returns.
    Step();
    return boss;
  }

  // Reading the state costs a frame, so anything timed moves on with each call.
  std::string State(DrMorvathController* boss) {
    Step();  // the animator takes its trigger at the end of the frame
    return boss->animator->currentStateName();
  }
  // Errors the boss reported (the small spawner and zombies here report their own missing parts).
  int BossErrors() {
    // Only these exact texts count as the boss's own errors. A message that is reworded or added
    // in the controller has to be changed here too, or the zero checks would pass over it.
    static const std::vector<std::string> kBoss{"请确保 spawnPositions 数组包含 5 个位置！",
                                                "动画触发器列表与位置数量不匹配！",
                                                "火球触发器列表比位置少！",
                                                "spawnPositions 数组为空，请检查！",
                                                "无效的位置索引！",
                                                "僵尸预制体列表为空，请检查！",
                                                "尚未选择有效位置！",
                                                "找不到 ZombieSpawner，无法生成僵尸！"};
    const auto& e = log.entries();
    return static_cast<int>(std::count_if(e.begin(), e.end(), [](const LogEntry& x) {
      return x.level == LogLevel::Error && std::find(kBoss.begin(), kBoss.end(), x.message) != kBoss.end();
    }));
  }
  // Counts exact matches at any level since the log was last cleared, which lets a test tell a
  // second report from the first.
  int Logged(const std::string& message) {
    const auto& e = log.entries();
    return static_cast<int>(std::count_if(e.begin(), e.end(), [&](const LogEntry& x) { return x.message == message; }));
  }
  // What hangs below the boss's positions: its drops.
  static std::vector<GameObject*> Drops(DrMorvathController* boss) {
    // The positions are built without children, so whatever hangs there was dropped. The pointers
    // are raw: use them before a later frame can destroy the objects.
    std::vector<GameObject*> out;
    for (const Ref<Transform>& p : boss->spawnPositions) {
      for (Transform* c : p->children()) out.push_back(c->gameObject());
    }
    return out;
  }

  AnimatorController controller_;
};

TEST_F(DrMorvathTest, EveryThirdBeatPlaysAPositionAndTheCountStartsAgain) {
  Spawner();
  DrMorvathController* boss = Boss();
  for (int round = 0; round < 2; ++round) {
    boss->jiShuqi();
    // Two beats only raise the count. The third sets it back to 0 and picks a position, so the
    // state seen here is still Idle in the first round and the earlier pick's animation in the
    // second.
    boss->jiShuqi();
    EXPECT_EQ(boss->jiShu, 2);
    EXPECT_EQ(State(boss), round == 0 ? "Idle" : boss->animationTriggers[static_cast<std::size_t>(boss->currentSelectedPositionIndex)]);
    const int before = boss->currentSelectedPositionIndex;
    boss->jiShuqi();
    EXPECT_EQ(boss->jiShu, 0);
    ASSERT_GE(boss->currentSelectedPositionIndex, 0);
    ASSERT_LT(boss->currentSelectedPositionIndex, 5);
    // Indices count from 0, while trigger names and log texts count from 1: index 2 plays "pos3"
    // and is logged as position 3.
    const std::string trigger = "pos" + std::to_string(boss->currentSelectedPositionIndex + 1);
    EXPECT_EQ(State(boss), trigger);
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "选择了位置 " + std::to_string(boss->currentSelectedPositionIndex + 1) + "，播放动画 " + trigger));
    if (round == 0) {
      EXPECT_EQ(before, -1);
    }
  }
  EXPECT_EQ(BossErrors(), 0);
  EXPECT_TRUE(Drops(boss).empty()) << "beats choose; only the animation drops";
}

TEST_F(DrMorvathTest, ADropIsAHundredfoldZombieInFrontOfItsPositionOnThatRow) {
  ZombieSpawner* spawner = Spawner();
  DrMorvathController* boss = Boss();
  // Selecting directly replaces the random choice, so the row and the coordinates below are known.
  boss->SelectPosition(2);
  boss->SpawnZombie();
  const std::vector<GameObject*> drops = Drops(boss);
  ASSERT_EQ(drops.size(), 1u);
  GameObject* z = drops[0];
  EXPECT_EQ(z->transform()->parent()->gameObject()->name, "Row3");
  // The position stands at 7.5 + 1.0 = 8.5 and the drop 3.5 to its left, at 5.0.
  EXPECT_NEAR(z->transform()->position().x, 7.5f + 1.0f - 3.5f, 1e-4f);
  EXPECT_NEAR(z->transform()->position().y, 1.0f + 0.0f, 1e-4f);
  // The template was made with 3, and the drop multiplies it by a hundred.
  EXPECT_EQ(z->GetComponent<ZombieHealth>()->initialHealth, 300);
  EXPECT_EQ(z->GetComponent<Zombie>()->pos_row, 3);
  EXPECT_EQ(z->GetComponent<SpriteRenderer>()->sortingLayerName(), "Row3");
  ASSERT_EQ(spawner->spawnedPrefabs.size(), 1u) << "it counts for the wave";
  EXPECT_TRUE(log.Contains(LogLevel::Info, "在位置 3 生成了僵尸。"));
  EXPECT_EQ(boss->zombieCount, 1);
}

TEST_F(DrMorvathTest, TheTenthDropTurnsToFireballsUntilTheSequenceHasEnded) {
  Spawner();
  DrMorvathController* boss = Boss();
  boss->SelectPosition(0);
  EXPECT_EQ(State(boss), "pos1");
  // Nine drops leave the mode unchanged; the tenth switches it on, sets the count back to 0 and
  // asks for "st".
  for (int i = 0; i < 9; ++i) boss->SpawnZombie();
  EXPECT_EQ(boss->zombieCount, 9);
  EXPECT_FALSE(boss->isSpecialSequenceActive);
  boss->SpawnZombie();
  EXPECT_TRUE(boss->isSpecialSequenceActive);
  EXPECT_EQ(boss->zombieCount, 0);
  EXPECT_EQ(State(boss), "st");
  const auto& e = log.entries();
  const auto st = std::find_if(e.begin(), e.end(), [](const LogEntry& x) { return x.message == "播放 st 动画。"; });
  ASSERT_NE(st, e.end());
  ASSERT_NE(st + 1, e.end());
  // The two messages must be neighbours in the log, which proves their order and that nothing was
  // logged between them.
  EXPECT_EQ((st + 1)->message, "特殊动画序列结束，继续生成僵尸。");

  // In fireball mode the fireball animations play and every drop is the fireball, counting on.
  boss->SelectPosition(1);
  EXPECT_EQ(State(boss), "fire2");
  boss->SpawnZombie();
  // The newest child is last. The ten zombies all went below position 0, so this one can only be
  // the fireball.
  EXPECT_EQ(boss->spawnPositions[1]->children().back()->gameObject()->name, "Fire(Clone)");
  EXPECT_EQ(boss->zombieCount, 1);

  // Beats go on choosing fireball positions until the animation reports the sequence done; the third
  // beat after that ends the mode.
  for (int i = 0; i < 3; ++i) boss->jiShuqi();
  EXPECT_EQ(State(boss), "fire" + std::to_string(boss->currentSelectedPositionIndex + 1));
  // Only marks the sequence as done. The mode itself lasts two more beats, and the third clears
  // both flags and plays "ft".
  boss->tuWanl();
  boss->jiShuqi();
  boss->jiShuqi();
  EXPECT_TRUE(boss->isSpecialSequenceActive);
  boss->jiShuqi();
  EXPECT_FALSE(boss->isSpecialSequenceActive);
  EXPECT_FALSE(boss->tuWan);
  EXPECT_EQ(State(boss), "ft");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "播放 ft 动画。"));
  // A full group of three beats is needed before the next choice, which reads the position
  // triggers again.
  for (int i = 0; i < 3; ++i) boss->jiShuqi();
  EXPECT_EQ(State(boss), "pos" + std::to_string(boss->currentSelectedPositionIndex + 1)) << "back to zombies";
  EXPECT_EQ(BossErrors(), 0);
}

TEST_F(DrMorvathTest, AShortFireballListIsNeverReadPast) {
  Spawner();
  // Five positions but two fireball triggers: indices 0 and 1 can be played in fireball mode, 2 to
  // 4 cannot.
  DrMorvathController* boss = Boss(5, 2);
  EXPECT_EQ(Logged("火球触发器列表比位置少！"), 1) << "reported when first ticked";
  boss->isSpecialSequenceActive = true;
  boss->SelectPosition(1);
  EXPECT_EQ(State(boss), "fire2");
  // Index 3 is a valid position without a fireball trigger, so the mismatch is reported again and
  // the earlier choice stands.
  boss->SelectPosition(3);
  EXPECT_EQ(Logged("火球触发器列表比位置少！"), 2);
  EXPECT_EQ(boss->currentSelectedPositionIndex, 1) << "the choice is skipped";
  EXPECT_EQ(State(boss), "fire2");
  boss->isSpecialSequenceActive = false;
  boss->SelectPosition(3);
  EXPECT_EQ(State(boss), "pos4") << "normal mode reads its own list";
}

TEST_F(DrMorvathTest, BrokenSceneDataIsReportedAndDropsNothing) {
  // One broken setup: the boss is built with these counts, act runs after its first frame, and
  // message is the error that must have been logged by then. An empty act means that building the
  // boss is enough to raise it.
  struct Case {
    const char* what;
    int positions;
    int triggers;
    std::function<void(DrMorvathController*)> act;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"a drop before any position", 5, 5, [](DrMorvathController* b) { b->SpawnZombie(); }, "尚未选择有效位置！"},
      {"no zombies to drop", 5, 5,
       [](DrMorvathController* b) {
         b->zombiePrefabs.clear();
         b->SelectPosition(0);
         b->SpawnZombie();
       },
       "僵尸预制体列表为空，请检查！"},
      {"an index below 0", 5, 5, [](DrMorvathController* b) { b->SelectPosition(-1); }, "无效的位置索引！"},
      {"an index past the positions", 5, 5, [](DrMorvathController* b) { b->SelectPosition(5); }, "无效的位置索引！"},
      {"no positions", 0, 0, [](DrMorvathController* b) { b->RandomSelectAndPlay(); }, "spawnPositions 数组为空，请检查！"},
      {"four positions", 4, 4, [](DrMorvathController*) {}, "请确保 spawnPositions 数组包含 5 个位置！"},
      {"a short trigger list", 5, 3, [](DrMorvathController* b) { b->SelectPosition(4); }, "动画触发器列表与位置数量不匹配！"},
  };
  ZombieSpawner* spawner = Spawner();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared before the boss is built, because some cases report during its first frame, and so
    // that an error left by the previous case cannot satisfy this one.
    log.Clear();
    // Boss() appends to the controller, so without a fresh one the states and triggers of earlier
    // cases would pile up.
    controller_ = AnimatorController{};
    DrMorvathController* boss = Boss(c.positions, 5, c.triggers);
    c.act(boss);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
    EXPECT_TRUE(Drops(boss).empty());
    EXPECT_TRUE(spawner->spawnedPrefabs.empty());
    EXPECT_EQ(boss->zombieCount, 0);
    // The boss has to be gone before the next round replaces controller_, which its animator still
    // points to, and before another boss is built beside it.
    Destroy(boss->gameObject());
    Step();
  }
}

TEST_F(DrMorvathTest, WithoutASpawnerADropIsReportedNotACrash) {
  DrMorvathController* boss = Boss();
  // With a position chosen and a prefab in the list, the absent spawner is the one thing left to
  // stop the drop.
  boss->SelectPosition(0);
  boss->SpawnZombie();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "找不到 ZombieSpawner，无法生成僵尸！"));
  EXPECT_TRUE(Drops(boss).empty());
  EXPECT_EQ(boss->zombieCount, 0);
}

// The wave "5-7" waits for its boss, and then for whatever the boss dropped that still counts: a drop that
// cannot report itself gone never counts, and drops that go with the boss stop counting with it.
TEST_F(DrMorvathTest, TheBossWaveGoesOnOnceTheBossIsGoneWhateverItDropped) {
  ZombieSpawner* spawner = Spawner();
  // The wave holds no zombies of its own, so only the boss and its counted drops can keep it open.
  spawner->waves.push_back(Wave("5-7", nullptr, 0, 1.0f, 0.0f));
  DrMorvathController* boss = Boss();
  GameObject* bossObject = boss->gameObject();
  // Hidden until its wave comes: the spawner itself has to activate it, as checked after the wait.
  bossObject->SetActive(false);
  spawner->zBoss.Reset(bossObject);
  int cleared = 0;
  // This event has not fired while "5-7" is running, as the zero further down shows. It fires once
  // the wave is over, so the counter tells whether the battle moved on.
  spawner->OnWaveStart.Subscribe([&] { ++cleared; });
  spawner->StartWave();
  // Ten seconds of waiting before the first wave, and a little more for the boss to appear.
  AdvanceSeconds(10.1);
  ASSERT_TRUE(bossObject->activeSelf());
  EXPECT_TRUE(spawner->bossAlive());
  boss->SelectPosition(0);
  boss->SpawnZombie();  // a zombie, counted
  boss->isSpecialSequenceActive = true;
  boss->SpawnZombie();  // a fireball, counted until it reports
  GameObject* bare = Make("Bare");
  bare->transform()->SetPosition({0, 100});
  boss->fireall.Reset(bare);
  boss->SpawnZombie();  // a fireball without Destroyable: nothing would report it gone
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the spawned copy 'Bare(Clone)' has no Destroyable; it does not count for the wave"));
  // Three drops were made, but the bare one is left out of the list. If it were counted, nothing
  // would ever take it off and the wave could not end.
  EXPECT_EQ(spawner->spawnedPrefabs.size(), 2u);
  AdvanceSeconds(2);
  EXPECT_EQ(cleared, 0) << "the boss still stands";
  // A negative time means that the fight has not finished yet.
  EXPECT_LT(spawner->bossSeconds(), 0.0f);
  // The drops are children of the boss's positions and go with it, so their counts end too and the
  // wave can close within a few frames.
  Destroy(bossObject);
  Step(3);
  EXPECT_FALSE(spawner->bossAlive());
  // The boss arrived at 10 s; 0.1 s of the first wait, the 2 s after it and a few frames make
  // about 2.1.
  EXPECT_NEAR(spawner->bossSeconds(), 2.1f, 0.1f) << "from its arrival at 10 s to its end";
  EXPECT_TRUE(log.Contains(LogLevel::Info, "zBoss 已被摧毁，准备进入下一波..."));
  EXPECT_EQ(cleared, 1);
}

// Sets plants and fireballs on one line at height 0, so a ball meets the plants in order from
// right to left. The counter is shared by all balls of a test.
class FireballTest : public WavesFixture {
 protected:
  GameObject* Plant(float x, int health) {
    GameObject* p = Make("Plant");
    p->tag = "Plant";
    p->SetLayer(LayerMask::NameToLayer("Plant"));
    p->transform()->SetPosition({x, 0});
    // The health is set on Plantsx alone, and the tests then find the same number in PlantHealth.
    Add<Plantsx>(p)->health = health;
    Add<BoxCollider2D>(p)->isTrigger = true;
    Add<PlantHealth>(p);
    return p;
  }
  Fireball* Ball(float x) {
    GameObject* f = Make("Fireball");
    f->transform()->SetPosition({x, 0});
    // Without gravity the ball keeps to the plants' line instead of falling past them.
    Add<Rigidbody2D>(f)->SetGravityScale(0.0f);
    Add<CircleCollider2D>(f)->isTrigger = true;
    auto* ball = Add<Fireball>(f);
    ball->speed = 3.0f;
    ball->damage = 50;
    // The ball is used up after burning two plants; endX is the other way it ends.
    ball->burns = 2;
    ball->endX = -5.0f;
    ball->OnDestroyed().Subscribe([this] { ++reports; });
    return ball;
  }
  int reports = 0;
};

TEST_F(FireballTest, RollsLeftBurningEachPlantOnceUntilItBurnsOut) {
  GameObject* first = Plant(1.0f, 300);
  GameObject* second = Plant(-0.5f, 300);
  GameObject* third = Plant(-2.0f, 300);
  // At 3 units a second from 2.5, the ball meets the plants at 1.0 and -0.5 after roughly 0.5 s
  // and 1.0 s. Unspent, it would come to the third at -2.0 within the 1.6 s played here.
  Ref<Fireball> ball(Ball(2.5f));
  AdvanceSeconds(0.4);
  EXPECT_LT(ball->transform()->position().x, 2.5f - 1.0f);
  AdvanceSeconds(1.2);
  EXPECT_EQ(first->GetComponent<PlantHealth>()->currentHealth, 250);
  EXPECT_EQ(second->GetComponent<PlantHealth>()->currentHealth, 250);
  EXPECT_FALSE(ball) << "burnt out after two plants";
  // One more second shows that nothing lingers to burn the third plant.
  AdvanceSeconds(1.0);
  EXPECT_EQ(third->GetComponent<PlantHealth>()->currentHealth, 300);
  EXPECT_EQ(reports, 1);
}

TEST_F(FireballTest, IsGoneAtTheEndOfTheLawnAndReportsOnceHoweverItGoes) {
  Ref<Fireball> rolls(Ball(0.0f));
  // From 0 to -5 at 3 units a second takes about 1.67 s, so 1.8 s is just enough.
  AdvanceSeconds(1.8);
  EXPECT_FALSE(rolls);
  EXPECT_EQ(reports, 1);
  Fireball* taken = Ball(0.0f);
  Step();
  Destroy(taken->gameObject());  // its boss went, and took it along
  Step();
  // Two balls, two reports: being destroyed from outside reports exactly once, like rolling out.
  EXPECT_EQ(reports, 2);
}

class DrMorvathAudioTest : public EngineFixture {
 protected:
  AudioClip Clip(const std::string& path) {
    AudioClip c;
    c.path = path;
    c.length = 0.5f;
    return c;
  }
};

TEST_F(DrMorvathAudioTest, MusicComesAfterThreeSecondsAndTheAnimationSoundsAtFullVolume) {
  AudioClip enter = Clip("enter"), drop = Clip("drop"), fire = Clip("fire"), music = Clip("music");
  GameObject* b = Make("Boss");
  // Kept inactive while the clips are assigned, so the controller begins its work with all of them
  // in place.
  b->SetActive(false);
  auto* audio = Add<DrMorvathAudioController>(b);
  audio->dengChang = &enter;
  audio->fangZhi1 = &drop;
  audio->fangZhi2 = &fire;
  audio->beiJing = &music;
  // A music volume other than 1 tells the two rules apart: effects ignore it, the background music
  // follows it.
  AudioManager::Instance()->SetMusicVolume(0.4f);
  b->SetActive(true);
  Step();
  EXPECT_EQ(audio->audioManager.get(), AudioManager::Instance());
  EXPECT_EQ(audio->audioSource.get(), AudioManager::Instance());
  // A reference to the backend's own list, not a copy, so the later checks see sounds played after
  // this line.
  const auto& played = backend.audio().recent();
  struct Case {
    void (DrMorvathAudioController::*play)();
    const char* clip;
  };
  for (const Case& c : {Case{&DrMorvathAudioController::PlaydengChang, "enter"}, Case{&DrMorvathAudioController::PlayfangZhi1, "drop"},
                        Case{&DrMorvathAudioController::PlayfangZhi2, "fire"}}) {
    SCOPED_TRACE(c.clip);
    (audio->*c.play)();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().clip, c.clip);
    EXPECT_FLOAT_EQ(played.back().volume, 1.0f);
    EXPECT_FALSE(played.back().loop);
    Step(4);
  }
  auto musicPlayed = [&] { return std::any_of(played.begin(), played.end(), [](const auto& p) { return p.clip == "music"; }); };
  AdvanceSeconds(3.0);
  EXPECT_FALSE(musicPlayed());
  AdvanceSeconds(0.3);
  ASSERT_TRUE(musicPlayed());
  EXPECT_EQ(played.back().clip, "music");
  EXPECT_TRUE(played.back().loop);
  EXPECT_FLOAT_EQ(played.back().volume, 0.4f) << "at the music volume";
}

TEST_F(DrMorvathTest, ParticlesKeepTheSortingSlotOfTheSpriteTheyHangOn) {
  GameObject* sprite = Make("Ball");
  auto* parent = Add<SpriteRenderer>(sprite);
  parent->SetSortingLayerName("Row2");
  parent->SetSortingOrder(7);
  GameObject* flames = Make("Flames", sprite);
  auto* particles = Add<ParticleSystem>(flames);
  auto* keep = Add<LzTucheng>(flames);
  Step();
  EXPECT_EQ(keep->parentSpriteRenderer.get(), parent);
  EXPECT_EQ(particles->sortingLayerName(), "Row2");
  EXPECT_EQ(particles->sortingOrder(), 7);
  // Changing the sprite after the first copy shows that the slot is followed from frame to frame
  // and not taken once at the start.
  parent->SetSortingLayerName("Row4");  // as a spawn or a row change does
  parent->SetSortingOrder(2087);
  Step();
  EXPECT_EQ(particles->sortingLayerName(), "Row4");
  EXPECT_EQ(particles->sortingOrder(), 2087);
  // With no sprite above it, it leaves its own renderer alone.
  GameObject* loose = Make("Loose");
  auto* own = Add<ParticleSystem>(loose);
  // A layer set by hand would be lost if the component wrote a default when it finds no sprite.
  own->SetSortingLayerName("Row5");
  Add<LzTucheng>(loose);
  Step(2);
  EXPECT_EQ(own->sortingLayerName(), "Row5");
}

// The shipped boss in the scene that starts at "5-7": it comes when its wave does, drops its minions
// onto the rows, and a decent lawn beats it, which lets the wave go on.
TEST_F(DrMorvathTest, TheShippedBossDropsMinionsAndIsBeatenInTheBossFight) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("BossFight"));
  ZombieSpawner* spawner = ZombieSpawner::Instance();
  ASSERT_NE(spawner, nullptr);
  // Its own copy of the reference, so the test can still ask whether the object exists after the
  // fight.
  const Ref<GameObject> bossObject = spawner->zBoss;
  ASSERT_TRUE(bossObject);
  EXPECT_FALSE(bossObject->activeSelf());
  auto* boss = bossObject->GetComponent<DrMorvathController>();
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(StepUntil([&] { return spawner->bossAlive(); }, 20));
  EXPECT_EQ(spawner->currentWaveName(), "5-7");
  ASSERT_TRUE(StepUntil([&] { return Drops(boss).size() >= 2; }, 30));
  for (GameObject* z : Drops(boss)) {
    SCOPED_TRACE(z->name);
    EXPECT_TRUE(z->name == "BossMinion(Clone)" || z->name == "BossBrute(Clone)");
    const int health = z->GetComponent<ZombieHealth>()->initialHealth;
    // The hundredfold rule again: minions of 3 and brutes of 8.
    EXPECT_TRUE(health == 300 || health == 800) << health;
    // The fourth letter of the position's name is the row: "Row3" gives '3' - '0' = 3. This holds
    // for single-digit rows only.
    EXPECT_EQ(z->GetComponent<Zombie>()->pos_row, z->transform()->parent()->gameObject()->name[3] - '0');
  }
  EXPECT_TRUE(log.Contains(LogLevel::Info, "在位置 " + std::to_string(boss->currentSelectedPositionIndex + 1) + " 生成了僵尸。"));
  // Once this wait ends, the boss pointer and its drops are gone; only the Ref may still be asked.
  ASSERT_TRUE(StepUntil([&] { return !spawner->bossAlive(); }, 180)) << "the lawn beats the boss within three minutes";
  EXPECT_FALSE(bossObject) << "beaten, it is destroyed";
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "zBoss 已被摧毁，准备进入下一波..."));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace fr::test
