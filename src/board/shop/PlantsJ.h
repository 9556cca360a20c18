#pragma once
// The plant shop: five card slots ("I(1)" .. "I(5)") filled from five card lists by the odds of the
// player's level. A refresh costs 2 sun or one banked free refresh and may earn a free refresh by luck;
// a cleared wave refreshes for nothing unless the keep toggle is on. D does what the refresh button does.
// The battle's first shop is learnable: `openingCardCount` of its slots (at places drawn by the seed) hold
// cards dealt from `openingCards` (each entry at most once: a hand of attackers that covers the rows), the
// rest are drawn as usual.
#include <array>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/ui/UIEvent.h"

namespace fr {

class SunValueManager;
class Text;
class Toggle;

class PlantsJ final : public Singleton<PlantsJ> {
  FR_COMPONENT(PlantsJ)
 public:
  static constexpr int kSlots = 5;
  static constexpr int kTiers = 5;
  static constexpr int kRefreshPrice = 2;

  Ref<SunValueManager> sunValueManager;
  std::vector<Ref<GameObject>> prefabList1f;
  std::vector<Ref<GameObject>> prefabList2f;
  std::vector<Ref<GameObject>> prefabList3f;
  std::vector<Ref<GameObject>> prefabList4f;
  std::vector<Ref<GameObject>> prefabList5f;
  std::vector<Ref<GameObject>> openingCards;
  int openingCardCount = 0;
  int freeD = 0;
  std::vector<Ref<Transform>> uiPositions;
  std::vector<Ref<GameObject>> spawnedPrefabs;
  Ref<Text> freeCs;
  Ref<GameObject> Shuaxin;
  // The refresh button's sun price, hidden while a free refresh is banked: the next one costs nothing.
  Ref<GameObject> refreshPrice;
  Ref<Toggle> toggle;
  bool isToggleOn = false;
  bool enableFreeRefreshOnDraw = false;
  float freeRefreshProbability = 0.2f;
  // The cards a cleared wave brings ignore presses this long (real time): a click meant for a card that
  // just went must not buy the one that came in its place.
  float unaskedRefreshHoldSeconds = 0.4f;

  void OnButtonClick();
  void HandleWaveStart();
  void ToggleValueChanged(Toggle* changed);
  GameObject* GetRandomPrefab();
  // The tier (1..5) that r in [0, 100] picks at a level; 0 for a level outside 2..10. r = 100 falls into
  // the last tier with odds.
  static int TierFor(int level, float r);
  // Banks free refreshes and shows them.
  void AddFreeRefreshes(int count);

  void Fields(FieldVisitor& v) override;
  FieldProblem CheckFields() const override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void GeneratePrefabsOnStart();
  void GenerateOpeningShop();
  void PutCard(std::size_t slot, GameObject* card);
  void DestroyAndGenerateNewPrefabs();
  void TryAddFreeRefresh();
  void ShowFreeRefreshes();
  const std::vector<Ref<GameObject>>& TierList(int tier) const;
  // Whether the level can draw cards; logs when it cannot.
  bool LevelCanDraw() const;

  SubscriptionId toggleListener_ = 0;
};

}  // namespace fr
