/*
 * Keeps one round of offers in maps keyed by place index. The wave-end event starts a round
 * through OnUIActive, which drops the previous round's state, draws a level and fills the places;
 * re-roll and pick clicks arrive through the bound method names. Two sets of codes decide what may
 * be drawn: usedCodes bars a card for the current round, destroyedCodes for good, and Available
 * filters by both. The re-roll buttons are recomputed from the maps after each change, so the maps
 * must be up to date before ShowRerolls runs.
 */
#include "equipment/EnhancementManager.h"

#include <algorithm>

#include "platform/content/Resources.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "shared/BattleEvents.h"
#include "shared/events/EndOfWaveShown.h"

namespace fr {

FR_REGISTER_COMPONENT(EnhancementManager);

void EnhancementManager::Fields(FieldVisitor& v) {
  Field(v, "spawnPoints", spawnPoints);
  Field(v, "rerollButtons", rerollButtons);
  Field(v, "uiPanel", uiPanel);
  Field(v, "closeButton", closeButton);
  Field(v, "currentLevel", currentLevel);
}

void EnhancementManager::Methods(MethodBinder& m) {
  m.Method("OnRefreshButtonClicked", &EnhancementManager::OnRefreshButtonClicked);
  m.Method("OnEnhancementClicked", &EnhancementManager::OnEnhancementClicked);
}

void EnhancementManager::Awake() {
  // A component that fails to claim the instance does not subscribe, so one wave end opens one
  // round.
  if (!ClaimInstance()) return;
  BattleEvents::Current().Subscribe<EndOfWaveShown>(this, [this](const EndOfWaveShown&) { OnUIActive(true); });
}

void EnhancementManager::LoadAllEnhancementPrefabs() {
  for (int level = 1; level <= kLevels; ++level) {
    // Indexing creates the level's entry even when its folder is empty, so the map is filled after
    // the first load and OnUIActive does not load again. A second load would append each card
    // twice.
    std::vector<Enhancement>& list = enhancementPrefabsByLevel[level];
    for (GameObject* prefab : Resources::LoadAll<GameObject>(Format("Enhancements/Level{0}", level))) {
      list.push_back({Ref<GameObject>(prefab), prefab->name});
    }
    // By code (a card's name, which need not be its file's): the same seed draws the same offers.
    std::stable_sort(list.begin(), list.end(), [](const Enhancement& a, const Enhancement& b) { return a.code < b.code; });
  }
}

void EnhancementManager::OnUIActive(bool isActive) {
  if (!isActive) return;
  if (enhancementPrefabsByLevel.empty()) LoadAllEnhancementPrefabs();
  // Must come before GetRandomLevel, which asks Available: codes still marked from the last round
  // would make a level look empty.
  usedCodes.clear();
  // Offers of a round that was never closed go without entering destroyedCodes, so their cards can
  // come up again.
  for (auto& [place, offer] : spawnedObjects) {
    if (offer.object) Destroy(offer.object.get());
  }
  spawnedObjects.clear();
  refreshed.clear();
  currentLevel = GetRandomLevel();
  SpawnEnhancements(currentLevel);
  ShowCloseWhenEmpty();
  ShowRerolls();
}

int EnhancementManager::GetRandomLevel() const {
  // Levels with a card left; only when none has one, any level (and the panel shows its close control).
  std::vector<int> levels;
  for (const auto& [level, list] : enhancementPrefabsByLevel) {
    if (!Available(level).empty()) levels.push_back(level);
  }
  if (levels.empty()) {
    for (const auto& [level, list] : enhancementPrefabsByLevel) levels.push_back(level);
  }
  // Available finds no list for level 0, so the places simply stay empty.
  if (levels.empty()) return 0;
  // Each level in the list has the same chance, however many cards it has left.
  return levels[static_cast<std::size_t>(Random::Range(0, static_cast<int>(levels.size())))];
}

// The pointers lead into the lists of enhancementPrefabsByLevel and hold only while those lists do
// not change.
std::vector<const EnhancementManager::Enhancement*> EnhancementManager::Available(int level) const {
  std::vector<const Enhancement*> out;
  const auto it = enhancementPrefabsByLevel.find(level);
  if (it == enhancementPrefabsByLevel.end()) return out;
  for (const Enhancement& e : it->second) {
    if (!usedCodes.count(e.code) && !destroyedCodes.count(e.code)) out.push_back(&e);
  }
  return out;
}

void EnhancementManager::SpawnEnhancements(int level) {
  // Each place marks its card as used before the next one draws, so no card appears twice. With
  // two cards left and three places, the third gets no entry.
  for (int place = 0; place < static_cast<int>(spawnPoints.size()); ++place) SpawnAt(place, level);
}

bool EnhancementManager::SpawnAt(int place, int level) {
  const std::vector<const Enhancement*> available = Available(level);
  RectTransform* point = spawnPoints[static_cast<std::size_t>(place)].get();
  // Checked before the draw, so a place that cannot be filled takes nothing from the random
  // sequence.
  if (available.empty() || !point || !uiPanel) return false;
  const Enhancement& pick = *available[static_cast<std::size_t>(Random::Range(0, static_cast<int>(available.size())))];
  if (!pick.prefab) return false;
  GameObject* copy = Instantiate(pick.prefab.get(), point->transform()->position(), 0.0f);
  copy->transform()->SetParent(uiPanel->transform(), false);
  // An anchored position is relative to the parent, so it is copied only once the card hangs under
  // the panel.
  if (auto* rect = copy->GetComponent<RectTransform>()) rect->SetAnchoredPosition(point->anchoredPosition());
  spawnedObjects[place] = {Ref<GameObject>(copy), level, pick.code};
  usedCodes.insert(pick.code);
  return true;
}

void EnhancementManager::OnRefreshButtonClicked(GameObject* spawnPoint) {
  int place = -1;
  for (int i = 0; i < static_cast<int>(spawnPoints.size()); ++i) {
    if (spawnPoint && spawnPoints[static_cast<std::size_t>(i)].get() == spawnPoint->GetComponent<RectTransform>()) place = i;
  }
  // An unknown or null spawn point leaves place at -1, which is never a key here, so the click is
  // ignored.
  const auto offer = spawnedObjects.find(place);
  if (offer == spawnedObjects.end() || refreshed[place]) return;
  // The old card's code stays in usedCodes, so the replacement is a different card.
  if (offer->second.object) Destroy(offer->second.object.get());
  offer->second.object.Reset(nullptr);
  SpawnAt(place, offer->second.level);  // without a replacement the place keeps its record, empty
  // Set even when no replacement was found, and before ShowRerolls, which reads it to switch the
  // button off.
  refreshed[place] = true;
  ShowCloseWhenEmpty();
  ShowRerolls();
}

void EnhancementManager::OnEnhancementClicked() {
  OnUIClosed();
  if (uiPanel) uiPanel->SetActive(false);
}

void EnhancementManager::OnUIClosed() {
  for (auto& [place, offer] : spawnedObjects) {
    // Covers the picked card and the ones passed over alike; the codes must be taken before the
    // records are cleared.
    destroyedCodes.insert(offer.code);
    if (offer.object) Destroy(offer.object.get());
  }
  spawnedObjects.clear();
  usedCodes.clear();
  refreshed.clear();
  if (closeButton) closeButton->SetActive(false);
  ShowRerolls();
}

void EnhancementManager::ShowCloseWhenEmpty() {
  if (!closeButton) return;
  const bool anyOnScreen =
      std::any_of(spawnedObjects.begin(), spawnedObjects.end(), [](const auto& entry) { return static_cast<bool>(entry.second.object); });
  closeButton->SetActive(!anyOnScreen);
}

void EnhancementManager::ShowRerolls() {
  for (int place = 0; place < static_cast<int>(rerollButtons.size()); ++place) {
    Button* button = rerollButtons[static_cast<std::size_t>(place)].get();
    if (!button) continue;
    const auto offer = spawnedObjects.find(place);
    const auto used = refreshed.find(place);
    // Both lookups use find, so drawing the buttons adds no entries; a button without a matching
    // place is switched off.
    button->SetInteractable(offer != spawnedObjects.end() && offer->second.object && (used == refreshed.end() || !used->second));
  }
}

}  // namespace fr
