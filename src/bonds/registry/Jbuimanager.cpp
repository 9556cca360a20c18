#include "bonds/registry/Jbuimanager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "bonds/effects/IBondEffect.h"
#include "plants/Plantsx.h"
#include "plants/Zwjc.h"
#include "platform/content/Texts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"

namespace fr {

FR_REGISTER_COMPONENT(Jbuimanager);

namespace {

bool Carries(const Plantsx* plant, const std::string& bond) {
  return std::find(plant->bonds.begin(), plant->bonds.end(), bond) != plant->bonds.end();
}

IBondEffect* EffectOn(const GameObject* plant, const std::string& effectType) {
  return dynamic_cast<IBondEffect*>(plant->GetComponent(effectType));
}

// The effect behaviour on `plant`, attached when it has none; null when attaching fails.
IBondEffect* EnsureEffect(Plantsx* plant, const std::string& effectType) {
  GameObject* object = plant->gameObject();
  if (IBondEffect* effect = EffectOn(object, effectType)) return effect;
  Log::Info("Trying to add component of type {0} to plant: {1}", effectType, object->name);
  IBondEffect* effect = dynamic_cast<IBondEffect*>(object->AddComponent(effectType));
  if (!effect) {
    Log::Error("Failed to add component of type {0} to plant: {1}", effectType, object->name);
    return nullptr;
  }
  Log::Info("Successfully added component of type {0} to plant: {1}", effectType, object->name);
  return effect;
}

}  // namespace

void BondInfo::Fields(FieldVisitor& v) {
  Field(v, "name", name);
  Field(v, "description", description);
  Field(v, "effectType", effectType);
  Field(v, "requiredPlant", requiredPlant);
  Field(v, "showAddPower", showAddPower);
}

// A bond's effect is added to plants by its type name, so the name must be a bond effect's.
Component::FieldProblem Jbuimanager::CheckFields() const {
  for (std::size_t i = 0; i < bondRecords.size(); ++i) {
    const std::string& type = bondRecords[i].effectType;
    if (type.empty()) continue;
    const ComponentType* found = TypeRegistry::Find(type);
    const std::unique_ptr<Component> probe = found ? found->create() : nullptr;
    if (!dynamic_cast<const IBondEffect*>(probe.get())) {
      return {"/bondRecords/" + std::to_string(i) + "/effectType", "\"" + type + "\" is not a bond effect's component type"};
    }
  }
  return {};
}

void Jbuimanager::Fields(FieldVisitor& v) {
  Field(v, "uiPanel", uiPanel);
  Field(v, "nameText", nameText);
  Field(v, "descriptionText", descriptionText);
  Field(v, "levelText", levelText);
  Field(v, "requiredPlantText", requiredPlantText);
  Field(v, "addPowerText", addPowerText);
  Field(v, "bondRecords", bondRecords);
}

void Jbuimanager::Methods(MethodBinder& m) { m.Method("ToggleUI", &Jbuimanager::ToggleUI); }

void Jbuimanager::Awake() {
  if (ClaimInstance()) Provide(this);
  bondInfos.clear();
  for (const BondInfo& info : bondRecords) bondInfos.insert_or_assign(info.name, info);
}

bool Jbuimanager::AddEffect(GameObject* plant, const std::string& bond) {
  const BondInfo info = GetBondInfo(bond);
  if (info.effectType.empty()) {
    Log::Warning("No effect type defined for bond: {0}", bond);
    return true;
  }
  Component* effect = plant->GetComponent(info.effectType);
  if (!effect) effect = plant->AddComponent(info.effectType);
  if (!effect) {
    Log::Error("Failed to add component of type {0} to plant: {1}", info.effectType, plant->name);
    return false;
  }
  Log::Info("Successfully added component of type {0} to plant: {1}", info.effectType, plant->name);
  if (auto* bondEffect = dynamic_cast<IBondEffect*>(effect)) {
    bondEffect->SetBondLevel(1);
    bondEffect->ApplyEffect(plant);
  }
  return true;
}

void Jbuimanager::RemoveEffect(GameObject* plant, const std::string& bond) {
  const BondInfo info = GetBondInfo(bond);
  if (info.effectType.empty()) return;
  if (Component* effect = plant->GetComponent(info.effectType)) Destroy(effect);
}

void Jbuimanager::Start() {
  if (uiPanel) HidePanel();
}

void Jbuimanager::Update() {
  // The press hides the panel; an entry's click comes with the release and shows it again.
  if (Input::GetMouseButtonDown(0) && uiPanel && pressSeen_ != Time::frameCount()) HidePanel();
}

void Jbuimanager::HidePanel() {
  uiPanel->SetActive(false);
  isUIEnabled = false;
}

BondInfo Jbuimanager::GetBondInfo(const std::string& bondCode) const {
  const auto it = bondInfos.find(bondCode);
  if (it == bondInfos.end()) {
    Log::Warning("No information found for bond code: {0}", bondCode);
    return {};
  }
  return it->second;
}

const BondInfo* Jbuimanager::FillPanel(const std::string& bondCode, int currentLevel) {
  const auto it = bondInfos.find(bondCode);
  if (it == bondInfos.end()) {
    Log::Warning("No information found for bond code: {0}", bondCode);
    return nullptr;
  }
  const BondInfo& info = it->second;
  if (!uiPanel || !nameText || !descriptionText || !levelText || !requiredPlantText) {
    Log::Warning("Some UI elements are not assigned in Jbuimanager.");
    return &info;
  }
  nameText->text = info.name;
  descriptionText->text = info.description;
  levelText->text = "Lv. " + std::to_string(currentLevel);
  requiredPlantText->text = Format(Shown("所需植物: {0}"), info.requiredPlant);
  if (addPowerText) {
    if (info.showAddPower) addPowerText->text = Format(Shown("增加的攻击力：{0}"), Zwjc::Instance()->GetAddPower());
    addPowerText->gameObject()->SetActive(info.showAddPower);
  }
  return &info;
}

void Jbuimanager::ShowBondInfo(const std::string& bondCode, int currentLevel) {
  if (!FillPanel(bondCode, currentLevel)) return;
  // A click pressed and released within one frame reaches the entry before the press is seen: the
  // press hides the panel first, here, so the toggle shows it as a slower click would.
  if (Input::GetMouseButtonDown(0) && uiPanel) {
    HidePanel();
    pressSeen_ = Time::frameCount();
  }
  ToggleUI();
}

void Jbuimanager::UpdateUIForBond(const std::string& bondCode, int currentLevel, Plantsx* plant) {
  if (const BondInfo* info = FillPanel(bondCode, currentLevel)) CheckAndApplyBondEffect(BondInfo(*info), currentLevel, plant);
}

void Jbuimanager::ToggleUI() {
  if (!uiPanel) {
    Log::Warning("UI Panel is not assigned in Jbuimanager.");
    return;
  }
  isUIEnabled = !isUIEnabled;
  uiPanel->SetActive(isUIEnabled);
}

void Jbuimanager::CheckAndApplyBondEffect(const BondInfo& bondInfo, int currentLevel, Plantsx* plant) {
  // A bond without an effect kind has nothing to apply here: its effect, if any, lives in a manager of
  // its own (the devour counter, the marigold's money), so its level change is no fault.
  if (bondInfo.effectType.empty()) return;
  try {
    if (!plant) throw std::invalid_argument("no plant carries the bond " + bondInfo.name);
    if (!EnsureEffect(plant, bondInfo.effectType)) return;
    // Every carrier gets the behaviour, not only the one handed in: a level reaches all plants that
    // carry the bond, whichever of them was found first.
    for (Plantsx* other : FindObjectsOfType<Plantsx>()) {
      if (other != plant && Carries(other, bondInfo.name)) EnsureEffect(other, bondInfo.effectType);
    }
    UpdateAllPlantsWithBond(bondInfo, currentLevel);
  } catch (const std::exception& e) {
    Log::Error("An error occurred while trying to apply bond effect: {0}", std::string(e.what()));
  }
}

void Jbuimanager::UpdateAllPlantsWithBond(const BondInfo& bondInfo, int currentLevel) {
  if (bondInfo.effectType.empty()) return;
  for (Plantsx* plant : FindObjectsOfType<Plantsx>()) {
    if (!Carries(plant, bondInfo.name)) continue;
    if (IBondEffect* effect = EffectOn(plant->gameObject(), bondInfo.effectType)) {
      effect->SetBondLevel(currentLevel);
      effect->ApplyEffect(plant->gameObject());
    }
  }
}

}  // namespace fr
