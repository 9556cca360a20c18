/*
 * Turns zombie kills into points and points into rewards. Each kill adds beiShu to counter; Update
 * refreshes beiShu from the bond level, then lets CheckReward pay at most one step of prefabList.
 * At level 8 a finished ladder gains a final target, and a counter that has reached that target
 * starts a jackpot drawing from newPrefabList. The target label is written only by RefreshSuoXu,
 * so it must follow every change of currentTargetIndex or of the ladder.
 */
#include "bonds/goldlight/BondJg.h"

#include <algorithm>
#include <string>

#include "bonds/counters/MissingSingleton.h"
#include "bonds/goldlight/HandOut.h"
#include "bonds/registry/BondDisplaySystem.h"
#include "platform/core/ContentLimits.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "shared/BattleEvents.h"
#include "shared/events/ZombieKilled.h"

namespace fr {

FR_REGISTER_COMPONENT(BondJg);

void BondJg::Fields(FieldVisitor& v) {
  Field(v, "goldLevel", goldLevel);
  Field(v, "suoXu", suoXu);
  Field(v, "dangQian", dangQian);
  Field(v, "jiangLi", jiangLi);
  Field(v, "prefabList", prefabList);
  Field(v, "newPrefabList", newPrefabList);
  Field(v, "beiShu", beiShu);
  Field(v, "generatedPrefabCount", generatedPrefabCount);
  Field(v, "counter", counter);
  Field(v, "currentTargetIndex", currentTargetIndex);
  Field(v, "isNewTargetSet", isNewTargetSet);
  Field(v, "spawnPosition", spawnPosition);
  Field(v, "objectToToggle", objectToToggle);
  Field(v, "maxLivePrizes", maxLivePrizes, IntRange{0, kMaxContentCount});
}

BondJg* BondJg::Reach() { return InstanceOrWarnOnce<BondJg>("BondJg instance not found: zombie deaths add no gold-light points."); }

void BondJg::Awake() {
  // An instance that fails the claim does not subscribe, so one kill is not counted by both.
  if (!ClaimInstance()) return;
  BattleEvents::Current().Subscribe<ZombieKilled>(this, [this](const ZombieKilled&) { Zengjia(); });
}

// Tested from the top down, so the first match wins: level 7 gives 4 points a kill, level 3 gives
// 1 and level 1 none.
int BondJg::PointsFor(int level) {
  if (level >= 8) return 10;
  if (level >= 6) return 4;
  if (level >= 4) return 2;
  if (level >= 2) return 1;
  return 0;
}

void BondJg::Zengjia() {
  // Saturates so that a very long game cannot wrap the counter to a negative number and fall below
  // targets already reached.
  counter = Mathf::SaturatingAdd(counter, beiShu);
  if (dangQian) dangQian->text = std::to_string(counter);
}

void BondJg::Start() {
  RefreshSuoXu();
  if (objectToToggle) objectToToggle->SetActive(goldLevel > 1);
}

void BondJg::Update() {
  if (jiangLi) jiangLi->text = Format(kRewardsFormat, generatedPrefabCount);
  // Without a tracker the last known level stays in force.
  if (const BondDisplaySystem* tracker = BondDisplaySystem::Instance()) goldLevel = tracker->GetGoldLightBondLevel();
  beiShu = PointsFor(goldLevel);
  if (objectToToggle) objectToToggle->SetActive(goldLevel > 1);

  const bool ladderDone = currentTargetIndex >= static_cast<int>(prefabList.size());
  // Added once, when the configured steps are used up. The index then points at the new entry, so
  // the label changes from the finished text to the final number.
  if (ladderDone && !isNewTargetSet && goldLevel >= 8) {
    prefabList.push_back({kFinalTarget, {}});
    isNewTargetSet = true;
    RefreshSuoXu();
  }
  CheckReward();
  // Started once and not tied to the level afterwards: the loop goes on even if the bond falls
  // below 8.
  if (counter >= kFinalTarget && goldLevel >= 8 && !jackpotStarted_) {
    jackpotStarted_ = true;
    StartCoroutine(Jackpot());
  }
}

void BondJg::RefreshSuoXu() {
  if (!suoXu) return;
  const bool inLadder = currentTargetIndex >= 0 && currentTargetIndex < static_cast<int>(prefabList.size());
  suoXu->text = inLadder ? std::to_string(prefabList[currentTargetIndex].count) : kLadderDone;
}

// Told by position, not by its empty prefab, because a configured step may lack one too.
bool BondJg::FinalTargetAt(int index) const { return isNewTargetSet && index == static_cast<int>(prefabList.size()) - 1; }

// Moves one step per call: with targets 10 and 20 and a counter of 25, two frames pay the two
// rewards.
void BondJg::CheckReward() {
  if (currentTargetIndex < 0 || currentTargetIndex >= static_cast<int>(prefabList.size())) return;
  const CountPrefabPair& target = prefabList[currentTargetIndex];
  if (counter < target.count) return;
  if (!target.prefab) {
    // The final target has no reward by design and stays shown; any other step without one is passed.
    if (FinalTargetAt(currentTargetIndex)) return;
    Log::Warning("Gold-light target {0} has no reward template; skipped.", target.count);
    ++currentTargetIndex;
    RefreshSuoXu();
    return;
  }
  HandOut(target.prefab.get(), SpawnAt());
  ++generatedPrefabCount;
  Log::Info("Generated reward {0} at counter {1}, rewards given: {2}", target.prefab->name, counter, generatedPrefabCount);
  ++currentTargetIndex;
  RefreshSuoXu();
  // Raised last, so listeners find the count, index and label already updated.
  OnPrefabCountChanged.Raise();
}

const Transform* BondJg::SpawnAt() const { return spawnPosition ? spawnPosition.get() : transform(); }

int BondJg::LivePrizeCount() {
  // Prizes that are gone leave empty references; removing them first frees their places under the
  // limit.
  std::erase_if(livePrizes_, [](const Ref<GameObject>& prize) { return !prize; });
  return static_cast<int>(livePrizes_.size());
}

Routine BondJg::Jackpot() {
  for (;;) {
    // Draws before the first wait, so the first round does not cost an interval.
    DrawPrizes();
    co_await WaitForSeconds{kJackpotInterval};
  }
}

void BondJg::DrawPrizes() {
  // Entries are independent, so one round can give several prizes or none; a probability of 25
  // wins on a draw below 25.
  for (const CountPrefabPairWithProbability& entry : newPrefabList) {
    // Every entry draws, whether or not its prize can be made, so the chances stay each entry's own.
    if (Random::Range(0, 100) >= entry.probability || !entry.prefab) continue;
    // Counted again for each winner, since an earlier one in this round may have taken the last
    // place. A prize over the limit is lost, not queued: the entry must win again in a later
    // round.
    if (LivePrizeCount() >= maxLivePrizes) {
      if (!capLogged_) Log::Info("Gold-light jackpot holds {0} prizes; the next one waits until one is gone.", maxLivePrizes);
      capLogged_ = true;
      continue;
    }
    livePrizes_.emplace_back(HandOut(entry.prefab.get(), SpawnAt()));
    Log::Info("Jackpot prize: {0}", entry.prefab->name);
  }
}

}  // namespace fr
