#pragma once
// Which bonds the plants on the field carry, and the bond list that shows them. A bond's level is the
// number of different plant kinds on field positions whose bond list holds it; each active bond has one
// entry (BondItemUI) in the list, highest level first. It follows the board's plants through the battle's
// events, and the item system's changes to a plant's bonds as their BondCount.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/core/Singleton.h"
#include "shared/BondCount.h"
#include "shared/InsertionOrderedMap.h"

namespace fr {

class BondItemUI;
class Plantsx;

class BondDisplaySystem final : public Singleton<BondDisplaySystem>, public BondCount {
  FR_COMPONENT(BondDisplaySystem)
 public:
  Ref<RectTransform> content;          // the list that holds the entries
  Ref<GameObject> bondItemPrefab;      // one entry; carries a BondItemUI
  Ref<GameObject> moneyBondUIElement;  // shown while "金钱" is active; optional
  // The bond pictures, in load order; a picture that did not load is kept as null.
  InsertionOrderedMap<std::string, const Sprite*> bondIcons;
  // The active bonds, in the order they became active.
  InsertionOrderedMap<std::string, Ref<BondItemUI>> displayedBonds;
  // Per bond, how many plants of each kind on field positions carry it; no empty inner maps.
  std::map<std::string, std::map<std::string, int>> bondSources;
  bool isMoneyBondDisplayed = false;

  void OnPlantPlaced(Plantsx* plant, bool isNormalPosition) { UpdateBondDisplay(plant, isNormalPosition); }
  void OnPlantRemoved(Plantsx* plant) { UpdateBondDisplay(plant, false); }
  void UpdateBondDisplay(Plantsx* plant, bool isPlacing);
  // 0 for a bond no field plant carries.
  int BondLevel(const std::string& bond) const;
  int GetGoldLightBondLevel() const { return BondLevel("金光"); }
  int GetLevel() const { return BondLevel("菌王"); }
  // The active bonds by level, highest first; equal levels keep the order they became active in.
  std::vector<std::pair<std::string, BondItemUI*>> GetSortedBondsByLevel() const;
  void RefreshBondOrderInUI();
  void Recount(GameObject* plant, const std::string& addedBond, const std::function<void()>& change) override;

  void Awake() override;
  void Fields(FieldVisitor& v) override;

 private:
  void AddOrUpdateBond(const std::string& bond, const std::string& plantCode);
  void RemoveBondContribution(const std::string& bond, const std::string& plantCode);
  // A new entry for the bond at level 1; null (and nothing left in the list) when it cannot be made.
  BondItemUI* CreateEntry(const std::string& bond, const Sprite* icon);
  void ShowMoneyDisplay(bool shown);
};

}  // namespace fr
