/*
 * Counts which plant kinds supply each bond and keeps one list entry per bond in step with that.
 * UpdateBondDisplay sends each of a plant's bonds to AddOrUpdateBond or RemoveBondContribution.
 * These share two maps: bondSources holds, per bond, the number of plants of each plant code, and
 * displayedBonds holds the entry shown; a bond is added to both and erased from both together. A
 * bond's level is its number of different plant codes, not of plants. After each change the
 * entries are sorted again by level.
 */
#include "bonds/registry/BondDisplaySystem.h"

#include <algorithm>
#include <exception>

#include "bonds/registry/BondItemUI.h"
#include "bonds/registry/Jbuimanager.h"
#include "plants/Plantsx.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "shared/BattleEvents.h"
#include "shared/events/FieldPlanted.h"
#include "shared/events/PlantPlaced.h"
#include "shared/events/PlantRemoved.h"

namespace fr {

FR_REGISTER_COMPONENT(BondDisplaySystem);

namespace {
constexpr const char* kMoneyBond = "金钱";
// Each name is both the bond code and the name of its picture under Icons/.
constexpr const char* kIconOrder[] = {"射手", "绿叶", "追踪", "肉盾", "韧皮", "格斗", "菌王", "投手", "尖刺",
                                      "玉米", "冰霜", "群攻", "护卫", "金光", "辅助", "吞噬", "金钱"};
}  // namespace

void BondDisplaySystem::Fields(FieldVisitor& v) {
  Field(v, "content", content);
  Field(v, "bondItemPrefab", bondItemPrefab);
  Field(v, "moneyBondUIElement", moneyBondUIElement);
}

void BondDisplaySystem::Awake() {
  if (!ClaimInstance()) return;
  Provide(this);
  // A display already being destroyed counts nothing more: it is no longer the instance.
  BattleEvents& events = BattleEvents::Current();
  events.Subscribe<PlantPlaced>(this, [this](const PlantPlaced& e) {
    if (!dying()) OnPlantPlaced(e.plant->GetComponent<Plantsx>(), e.onField);
  });
  events.Subscribe<PlantRemoved>(this, [this](const PlantRemoved& e) {
    if (!dying()) OnPlantRemoved(e.plant->GetComponent<Plantsx>());
  });
  // The entries it made re-apply their bonds.
  events.Subscribe<FieldPlanted>(this, [](const FieldPlanted&) { BondItemUI::ReapplyAllBonds(); });
  for (const char* code : kIconOrder) {
    const Sprite* picture = Resources::Load<const Sprite>(std::string("Icons/") + code);
    if (!picture) Log::Error("Failed to load sprite with name '{0}'", std::string(code));
    // A picture that failed to load is stored as null, so its bond is still found later and gets
    // an entry; the missing-icon error in AddOrUpdateBond is for codes without a key here.
    bondIcons.insert_or_assign(code, picture);
  }
  if (moneyBondUIElement) moneyBondUIElement->SetActive(false);
}

void BondDisplaySystem::UpdateBondDisplay(Plantsx* plant, bool isPlacing) {
  if (!plant) return;
  // A copy: applying a bond's effect may change the plant's bond list.
  const std::vector<std::string> bonds = plant->bonds;
  const std::string code = plant->plantCode;
  for (const std::string& bond : bonds) {
    if (isPlacing) {
      AddOrUpdateBond(bond, code);
    } else {
      RemoveBondContribution(bond, code);
    }
  }
}

// The change must run between removal and placement: the plant is taken out while it has its old
// bonds and put back with its new ones. Otherwise the counts removed would not match those once
// added.
void BondDisplaySystem::Recount(GameObject* plant, const std::string& addedBond, const std::function<void()>& change) {
  Plantsx* attributes = plant->GetComponent<Plantsx>();
  const int levelBefore = BondLevel(addedBond);
  OnPlantRemoved(attributes);
  change();
  OnPlantPlaced(attributes, true);
  Jbuimanager* registry = Jbuimanager::Instance();
  const int level = BondLevel(addedBond);
  // The level stays the same when, for example, another plant of the same code already supplied
  // the added bond. The changed plant still needs the effect, so the bond's plants are updated
  // here. Level 0 means that the bond has no source.
  if (addedBond.empty() || !registry || level == 0 || level != levelBefore) return;
  registry->UpdateAllPlantsWithBond(registry->GetBondInfo(addedBond), level);
}

int BondDisplaySystem::BondLevel(const std::string& bond) const {
  const auto it = bondSources.find(bond);
  // Two plants of one code and one of another give level 2, not 3.
  return it == bondSources.end() ? 0 : static_cast<int>(it->second.size());
}

void BondDisplaySystem::AddOrUpdateBond(const std::string& bond, const std::string& plantCode) {
  if (const auto shown = displayedBonds.find(bond); shown != displayedBonds.end()) {
    std::map<std::string, int>& sources = bondSources[bond];
    if (const auto count = sources.find(plantCode); count != sources.end()) {
      // Another plant of a known kind raises only the count; the level and the entry's text stay
      // as they are.
      ++count->second;
    } else {
      sources[plantCode] = 1;
      if (BondItemUI* entry = shown->second.get()) entry->UpdateLevel(+1);
      if (bond == kMoneyBond && !isMoneyBondDisplayed) ShowMoneyDisplay(true);
    }
  } else {
    const auto icon = bondIcons.find(bond);
    if (icon == bondIcons.end()) {
      Log::Error("Bond icon not found for bond: {0}", bond);
      return;
    }
    BondItemUI* entry = CreateEntry(bond, icon->second);
    // Leaving before anything is stored keeps the bond at level 0, so the next plant that has it
    // tries again to make an entry.
    if (!entry) return;
    displayedBonds.insert_or_assign(bond, Ref<BondItemUI>(entry));
    // One kind with one plant, which matches the level 1 that CreateEntry passes to Setup.
    bondSources[bond] = {{plantCode, 1}};
    if (bond == kMoneyBond) ShowMoneyDisplay(true);
  }
  RefreshBondOrderInUI();
}

BondItemUI* BondDisplaySystem::CreateEntry(const std::string& bond, const Sprite* icon) {
  if (!bondItemPrefab) {
    Log::Error("The bond entry template is not assigned; bond {0} is not shown.", bond);
    return nullptr;
  }
  GameObject* copy = Instantiate(bondItemPrefab.get(), content ? content->transform() : nullptr);
  // A copy that cannot become an entry goes at once, so the list never shows an empty entry and the
  // plant's other bonds, and the rest of the placement, go on.
  auto discard = [copy] {
    copy->SetActive(false);
    Destroy(copy);
  };
  auto* entry = copy->GetComponent<BondItemUI>();
  if (!entry) {
    Log::Error("The bond entry template has no BondItemUI; bond {0} is not shown.", bond);
    discard();
    return nullptr;
  }
  try {
    entry->Setup(bond, icon, 1);
  } catch (const std::exception& e) {
    Log::Error("The entry of bond {0} could not be set up: {1}", bond, std::string(e.what()));
    discard();
    return nullptr;
  }
  return entry;
}

// The bond name is read again after both maps have erased it, so a caller must not pass a
// reference to a key of either map. UpdateBondDisplay passes strings from its own copy.
void BondDisplaySystem::RemoveBondContribution(const std::string& bond, const std::string& plantCode) {
  const auto sources = bondSources.find(bond);
  if (sources != bondSources.end()) {
    // The count drops inside this condition. From 2 to 1 nothing more happens, because the kind is
    // still on the field; from 1 to 0 the kind is erased and the level falls. A code that was
    // never counted is ignored.
    if (const auto count = sources->second.find(plantCode); count != sources->second.end() && --count->second <= 0) {
      sources->second.erase(count);
      const auto shown = displayedBonds.find(bond);
      BondItemUI* entry = shown != displayedBonds.end() ? shown->second.get() : nullptr;
      if (sources->second.empty()) {
        // The effects undo themselves at level 0: without this, the plants would keep a bond's effect
        // after its last kind left the field.
        if (Jbuimanager* registry = Jbuimanager::Instance()) {
          if (const auto info = registry->bondInfos.find(bond); info != registry->bondInfos.end()) {
            registry->UpdateAllPlantsWithBond(info->second, 0);
          }
        }
        if (entry) {
          // Hidden at once, so the entry does not show while its destruction is pending.
          entry->gameObject()->SetActive(false);
          Destroy(entry->gameObject());
        }
        displayedBonds.erase(bond);
        bondSources.erase(sources);
        if (bond == kMoneyBond && isMoneyBondDisplayed) ShowMoneyDisplay(false);
      } else if (entry) {
        entry->UpdateLevel(-1);
      }
    }
  }
  RefreshBondOrderInUI();
}

std::vector<std::pair<std::string, BondItemUI*>> BondDisplaySystem::GetSortedBondsByLevel() const {
  std::vector<std::pair<std::string, BondItemUI*>> sorted;
  for (const auto& [bond, entry] : displayedBonds) {
    if (entry) sorted.emplace_back(bond, entry.get());
  }
  // Highest level first; the stable sort leaves bonds of equal level in the order of
  // displayedBonds, so entries do not swap places between refreshes without cause.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second->level > b.second->level; });
  return sorted;
}

void BondDisplaySystem::RefreshBondOrderInUI() {
  if (!content) {
    Log::Warning("Content RectTransform is not assigned.");
    return;
  }
  const auto sorted = GetSortedBondsByLevel();
  // The place in the sorted list becomes the place under the parent, so the highest level gets
  // index 0.
  for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i].second->transform()->SetSiblingIndex(static_cast<int>(i));
}

void BondDisplaySystem::ShowMoneyDisplay(bool shown) {
  // The flag is set even when no element is assigned, so it tells whether the money bond is
  // active, not whether something is visible.
  isMoneyBondDisplayed = shown;
  if (moneyBondUIElement) moneyBondUIElement->SetActive(shown);
}

}  // namespace fr
