/*
 * Fills five slots with cards and replaces them all on a refresh. A random card takes one path:
 * the sun manager's level and a roll in percent give a tier, the tier names a list, and the list
 * yields a uniform pick. Start has to size the slot and card lists before anything is dealt,
 * because dealing skips slots outside them. The button and the wave both check the level before
 * they clear the cards, but only the button pays and rolls for a free refresh.
 */
#include "board/shop/PlantsJ.h"

#include <algorithm>

#include "board/shop/SuijiCard.h"
#include "board/sun/SunValueManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "waves/ZombieSpawner.h"

namespace fr {

FR_REGISTER_COMPONENT(PlantsJ);

namespace {

// The first row of the table belongs to this level, so TierFor subtracts it; moving either limit
// changes how many rows the table needs.
constexpr int kLowestLevel = 2;
constexpr int kHighestLevel = 10;

// Cumulative upper bounds in percent, tiers 1..5, for levels 2..10: a tier is taken when r lies below
// its bound. A tier without odds repeats the bound before it.
constexpr float kTierBounds[kHighestLevel - kLowestLevel + 1][PlantsJ::kTiers] = {
    {100, 100, 100, 100, 100},  // 2
    {75, 100, 100, 100, 100},   // 3
    {55, 85, 100, 100, 100},    // 4
    {45, 78, 98, 100, 100},     // 5
    {30, 70, 95, 100, 100},     // 6
    {19, 49, 89, 99, 100},      // 7
    {18, 38, 68, 93, 100},      // 8
    {10, 30, 55, 90, 100},      // 9
    {5, 15, 35, 75, 100},       // 10
};

}  // namespace

// The shop deals cards: every tier list and the opening hand name card templates.
Component::FieldProblem PlantsJ::CheckFields() const {
  const std::pair<const char*, const std::vector<Ref<GameObject>>*> lists[] = {
      {"prefabList1f", &prefabList1f}, {"prefabList2f", &prefabList2f}, {"prefabList3f", &prefabList3f},
      {"prefabList4f", &prefabList4f}, {"prefabList5f", &prefabList5f}, {"openingCards", &openingCards}};
  // The first wrong entry ends the check and is reported with a path such as /prefabList2f/0. Null
  // entries pass, since PutCard skips them.
  for (const auto& [name, list] : lists) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const GameObject* card = (*list)[i].get();
      if (card && !card->GetComponent<SuijiCard>()) {
        return {std::string("/") + name + "/" + std::to_string(i),
                "expected a template of a shop card (with a SuijiCard), got " + card->name};
      }
    }
  }
  return {};
}

void PlantsJ::Fields(FieldVisitor& v) {
  Field(v, "sunValueManager", sunValueManager);
  Field(v, "prefabList1f", prefabList1f);
  Field(v, "prefabList2f", prefabList2f);
  Field(v, "prefabList3f", prefabList3f);
  Field(v, "prefabList4f", prefabList4f);
  Field(v, "prefabList5f", prefabList5f);
  Field(v, "openingCards", openingCards);
  Field(v, "openingCardCount", openingCardCount);
  Field(v, "freeD", freeD);
  Field(v, "freeCs", freeCs);
  Field(v, "Shuaxin", Shuaxin);
  Field(v, "refreshPrice", refreshPrice);
  Field(v, "toggle", toggle);
  Field(v, "isToggleOn", isToggleOn);
  Field(v, "enableFreeRefreshOnDraw", enableFreeRefreshOnDraw);
  Field(v, "freeRefreshProbability", freeRefreshProbability);
  Field(v, "unaskedRefreshHoldSeconds", unaskedRefreshHoldSeconds);
}

void PlantsJ::Methods(MethodBinder& m) { m.Method("OnButtonClick", &PlantsJ::OnButtonClick); }

void PlantsJ::Start() {
  if (!sunValueManager) sunValueManager.Reset(SunValueManager::Instance());
  if (toggle) {
    // Set without notifying, so that showing the stored state does not count as a player's change.
    toggle->SetIsOnWithoutNotify(isToggleOn);
    toggleListener_ = toggle->onValueChanged.AddListener([this](bool) { ToggleValueChanged(toggle.get()); });
  }
  uiPositions.assign(kSlots, Ref<Transform>());
  spawnedPrefabs.assign(kSlots, Ref<GameObject>());
  for (int i = 0; i < kSlots; ++i) {
    // A slot that is not found keeps a null place, and PutCard then leaves it empty.
    GameObject* slot = GameObject::Find(Format("I({0})", i + 1));
    if (slot) uiPositions[static_cast<std::size_t>(i)].Reset(slot->transform());
  }
  ShowFreeRefreshes();
  // Needs the places and the sun manager from above: without a manager the level counts as 0 and
  // random draws return null.
  GenerateOpeningShop();
  if (ZombieSpawner* spawner = ZombieSpawner::Instance()) spawner->OnWaveStart.Subscribe(this, [this] { HandleWaveStart(); });
}

void PlantsJ::OnDestroy() {
  if (toggle && toggleListener_) toggle->onValueChanged.RemoveListener(toggleListener_);
}

void PlantsJ::Update() {
  if (Input::GetKeyDown(KeyCode::D)) OnButtonClick();
}

// Overwrites the slot's reference without destroying what it held, so a caller has to remove the
// old card first. A null card, as from a failed draw, leaves the slot as it is.
void PlantsJ::PutCard(std::size_t slot, GameObject* card) {
  if (!card || slot >= uiPositions.size() || slot >= spawnedPrefabs.size() || !uiPositions[slot]) return;
  spawnedPrefabs[slot].Reset(Instantiate(card, uiPositions[slot]->position(), 0.0f));
}

void PlantsJ::GeneratePrefabsOnStart() {
  for (std::size_t i = 0; i < uiPositions.size() && i < spawnedPrefabs.size(); ++i) PutCard(i, GetRandomPrefab());
}

void PlantsJ::GenerateOpeningShop() {
  // Limited by the slots and by the cards listed: a wish for 8 with 3 cards listed gives min(5, 3)
  // = 3.
  const int count = std::clamp(openingCardCount, 0, std::min(kSlots, static_cast<int>(openingCards.size())));
  if (count == 0) {
    GeneratePrefabsOnStart();
    return;
  }
  // Which slots hold the opening cards, and in which order the hand is dealt: partial shuffles, so the
  // same seed shows the same shop. Each opening card is dealt once, so the hand's mix of kinds is the
  // content's (no three of a kind that would merge into fewer plants than rows).
  std::array<std::size_t, kSlots> order{};
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  for (int i = 0; i < count; ++i) {
    // Drawn from the entries not yet fixed, i included, so after this step the first i + 1 entries
    // are final and no slot comes up twice.
    const int pick = Random::Range(i, kSlots);
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(pick)]);
  }
  std::vector<std::size_t> hand(openingCards.size());
  for (std::size_t i = 0; i < hand.size(); ++i) hand[i] = i;
  for (int i = 0; i < count; ++i) {
    const int pick = Random::Range(i, static_cast<int>(hand.size()));
    std::swap(hand[static_cast<std::size_t>(i)], hand[static_cast<std::size_t>(pick)]);
  }
  std::array<GameObject*, kSlots> dealt{};
  // With count 1, order[0] = 3 and hand[0] = 2, the card openingCards[2] goes to slot index 3 and
  // the other four slots stay null here.
  for (int i = 0; i < count; ++i) dealt[order[static_cast<std::size_t>(i)]] = openingCards[hand[static_cast<std::size_t>(i)]].get();
  // A null opening entry is replaced by a random card, just like a slot that was dealt nothing.
  for (std::size_t i = 0; i < dealt.size(); ++i) PutCard(i, dealt[i] ? dealt[i] : GetRandomPrefab());
}

void PlantsJ::DestroyAndGenerateNewPrefabs() {
  for (Ref<GameObject>& card : spawnedPrefabs) {
    if (card) Destroy(card.get());  // a bought card is gone already
    card.Reset();
  }
  GeneratePrefabsOnStart();
}

bool PlantsJ::LevelCanDraw() const {
  const int level = sunValueManager ? sunValueManager->currentLevel : 0;
  // The roll does not matter here: TierFor returns 0 only for a level outside the table, so 0
  // serves as well as any other.
  if (TierFor(level, 0.0f) != 0) return true;
  Log::Error("Invalid level value: {0}", level);
  return false;
}

void PlantsJ::OnButtonClick() {
  // A level that draws nothing would only take the price and empty the shop.
  if (!LevelCanDraw()) return;
  // Banked refreshes are used up before sun is touched, even when there is sun enough.
  if (freeD > 0) {
    --freeD;
    ShowFreeRefreshes();
  } else {
    if (!sunValueManager || sunValueManager->totalValue < kRefreshPrice) return;
    sunValueManager->Spend(kRefreshPrice);
  }
  DestroyAndGenerateNewPrefabs();
  // Rolled after free refreshes as well, so a banked refresh can earn another one.
  TryAddFreeRefresh();
}

void PlantsJ::HandleWaveStart() {
  if (isToggleOn || !LevelCanDraw()) return;
  DestroyAndGenerateNewPrefabs();
  // Has to follow the deal, because the list then holds the new cards rather than those just
  // removed.
  for (const Ref<GameObject>& card : spawnedPrefabs) {
    if (SuijiCard* c = card ? card->GetComponent<SuijiCard>() : nullptr) c->HoldPresses(unaskedRefreshHoldSeconds);
  }
}

void PlantsJ::ToggleValueChanged(Toggle* changed) {
  if (!changed) return;
  isToggleOn = changed->isOn();
  Log::Info("Toggle is {0}", isToggleOn ? "ON" : "OFF");
}

void PlantsJ::TryAddFreeRefresh() {
  // With a probability of 0.2 a roll of 0.15 earns a refresh and one of 0.25 does not.
  if (!enableFreeRefreshOnDraw || Random::value() > freeRefreshProbability) return;
  AddFreeRefreshes(1);
  Log::Info("🎉 抽卡获得一次免费刷新！");
}

void PlantsJ::AddFreeRefreshes(int count) {
  // Saturates at the int limit; a wrapped, negative count would read as no free refresh in
  // OnButtonClick.
  freeD = Mathf::SaturatingAdd(freeD, count);
  ShowFreeRefreshes();
}

void PlantsJ::ShowFreeRefreshes() {
  if (Shuaxin) Shuaxin->SetActive(freeD > 0);
  if (refreshPrice) refreshPrice->SetActive(freeD == 0);
  if (freeCs) freeCs->text = std::to_string(freeD);
}

// Returns the first tier whose bound lies above r. Level 7 has the bounds 19, 49, 89, 99, 100, so
// r = 50 passes the first two and gives tier 3.
int PlantsJ::TierFor(int level, float r) {
  if (level < kLowestLevel || level > kHighestLevel) return 0;
  const float* bounds = kTierBounds[level - kLowestLevel];
  int lastWithOdds = 1;
  for (int tier = 1; tier <= kTiers; ++tier) {
    const float below = tier == 1 ? 0.0f : bounds[tier - 2];
    // Keeps the last tier whose bound rises above the one before. At level 4, r = 100 is below no
    // bound; tiers 4 and 5 only repeat 100, so the answer is 3.
    if (bounds[tier - 1] > below) lastWithOdds = tier;
    if (r < bounds[tier - 1]) return tier;
  }
  return lastWithOdds;
}

// Any value other than 1 to 4 gets the fifth list, so a tier of 0 has to be sorted out before the
// call.
const std::vector<Ref<GameObject>>& PlantsJ::TierList(int tier) const {
  switch (tier) {
    case 1:
      return prefabList1f;
    case 2:
      return prefabList2f;
    case 3:
      return prefabList3f;
    case 4:
      return prefabList4f;
    default:
      return prefabList5f;
  }
}

GameObject* PlantsJ::GetRandomPrefab() {
  const int level = sunValueManager ? sunValueManager->currentLevel : 0;
  const float r = Random::value() * 100.0f;
  const int tier = TierFor(level, r);
  if (tier == 0) {
    Log::Error("Invalid level value: {0}", level);
    return nullptr;
  }
  const std::vector<Ref<GameObject>>& list = TierList(tier);
  // An empty tier is not rolled again: the draw returns null and the slot stays empty.
  if (list.empty()) {
    Log::Error("Card list of tier {0} is empty.", tier);
    return nullptr;
  }
  return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))].get();
}

}  // namespace fr
