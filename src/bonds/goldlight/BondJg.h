#pragma once
// The gold-light ("金光") counter and reward giver. From level 2 each zombie death adds points; a ladder
// of targets hands out one reward per target reached (at most one a tick), and every reward raises the
// bond effect's attack (BondJgzi follows OnPrefabCountChanged). At level 8, with the ladder done, the
// final target 9999 is shown; reaching it starts a jackpot that draws the prize table every half second.
//
// The jackpot keeps at most `maxLivePrizes` of its prizes alive at once: a prize drawn while that many
// are still in the scene is not made. Sun pickups bank themselves and go, so the jackpot keeps paying
// without ever filling the scene.
#include <string>
#include <vector>

#include "bonds/goldlight/CountPrefabPair.h"
#include "bonds/goldlight/CountPrefabPairWithProbability.h"
#include "platform/content/Texts.h"
#include "platform/core/Event.h"
#include "platform/core/Fwd.h"
#include "platform/core/Singleton.h"

namespace fr {

class BondJg final : public Singleton<BondJg> {
  FR_COMPONENT(BondJg)
 public:
  static constexpr int kFinalTarget = 9999;
  static constexpr const char* kLadderDone = Shown("目标完成");
  static constexpr const char* kRewardsFormat = Shown("已获得奖励数：{0}");
  static constexpr float kJackpotInterval = 0.5f;

  int goldLevel = 0;
  Ref<Text> suoXu;     // the next target, or "目标完成"
  Ref<Text> dangQian;  // the counter
  Ref<Text> jiangLi;   // the rewards given
  std::vector<CountPrefabPair> prefabList;
  std::vector<CountPrefabPairWithProbability> newPrefabList;
  int beiShu = 0;  // points per zombie death at the current level
  int generatedPrefabCount = 0;
  int counter = 0;
  int currentTargetIndex = 0;
  bool isNewTargetSet = false;
  Ref<Transform> spawnPosition;
  Event<> OnPrefabCountChanged;  // raised after each reward from the ladder
  Ref<GameObject> objectToToggle;
  int maxLivePrizes = 30;

  int GetGeneratedPrefabCount() const { return generatedPrefabCount; }
  bool jackpotRunning() const { return jackpotStarted_; }
  // Jackpot prizes still in the scene.
  int LivePrizeCount();

  // One zombie died: add the points of the current level and show the counter.
  void Zengjia();
  // The counter, or null with one warning: deaths then count for nothing.
  static BondJg* Reach();

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static int PointsFor(int level);
  void RefreshSuoXu();
  bool FinalTargetAt(int index) const;
  void CheckReward();
  const Transform* SpawnAt() const;
  Routine Jackpot();
  void DrawPrizes();

  bool jackpotStarted_ = false;
  bool capLogged_ = false;
  std::vector<Ref<GameObject>> livePrizes_;
};

}  // namespace fr
