#pragma once
// The bond registry and the bond info panel. It knows every bond (its record, read from the scene data
// in file order), applies a bond's effect at a level to the plants that carry the bond, and fills and
// shows the panel for one bond.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/core/Singleton.h"
#include "shared/BondEffects.h"
#include "shared/InsertionOrderedMap.h"

namespace fr {

class Plantsx;

struct BondInfo {
  std::string name;
  std::string description;
  std::string effectType;  // the bond-effect behaviour's type name; empty for bonds without one
  std::string requiredPlant;
  bool showAddPower = false;

  void Fields(FieldVisitor& v);
};

class Jbuimanager final : public Singleton<Jbuimanager>, public BondEffects {
  FR_COMPONENT(Jbuimanager)
 public:
  Ref<GameObject> uiPanel;
  Ref<Text> nameText;
  Ref<Text> descriptionText;
  Ref<Text> levelText;
  Ref<Text> requiredPlantText;
  Ref<Text> addPowerText;
  bool isUIEnabled = false;
  // The records as the scene data lists them; bondInfos is built from them when the object is created.
  std::vector<BondInfo> bondRecords;
  InsertionOrderedMap<std::string, BondInfo> bondInfos;

  // A copy of the record; an empty one (no effect type) for an unknown code, with a warning.
  BondInfo GetBondInfo(const std::string& bondCode) const;
  // Gives every active plant carrying the bond its effect behaviour, then brings them all to the level.
  void CheckAndApplyBondEffect(const BondInfo& bondInfo, int currentLevel, Plantsx* plant);
  // Sets the level and applies it on every active carrier that already has the effect behaviour.
  void UpdateAllPlantsWithBond(const BondInfo& bondInfo, int currentLevel);
  // A level change: the panel's labels show this bond (shown or hidden as it was) and its effect applies.
  void UpdateUIForBond(const std::string& bondCode, int currentLevel, Plantsx* plant);
  // A click on the bond's entry: the labels show this bond, then the panel toggles.
  void ShowBondInfo(const std::string& bondCode, int currentLevel);
  void ToggleUI();

  bool AddEffect(GameObject* plant, const std::string& bond) override;
  void RemoveEffect(GameObject* plant, const std::string& bond) override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(FieldVisitor& v) override;
  FieldProblem CheckFields() const override;
  void Methods(MethodBinder& m) override;

 private:
  // Steps shared by both panel fills; null (nothing changed) for an unknown code.
  const BondInfo* FillPanel(const std::string& bondCode, int currentLevel);
  void HidePanel();

  std::uint64_t pressSeen_ = ~std::uint64_t{0};  // the frame whose press ShowBondInfo already handled
};

}  // namespace fr
