/*
 * Shows one selected plant and acts on it. A PlantClicked event reaches DisplayPlantInfo, which
 * stores references to the plant, fills the pictures and numbers and opens the panel; Update then
 * refreshes the numbers for as long as the selection lasts. ChuShou and XiexiaZb work on the
 * stored transform. Hiding has two forms: a mouse release only switches the panel object off,
 * while HidePlantInfo also drops the selection and clears open_.
 */
#include "presentation/info/PlantInfoDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/planting/Fanhuan.h"
#include "board/planting/PlantingSystem.h"
#include "board/planting/SjplantManager.h"
#include "equipment/DragAndDropSystem.h"
#include "plants/PlantHealth.h"
#include "plants/Plantsx.h"
#include "platform/content/Texts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "shared/BattleEvents.h"
#include "shared/events/PlantClicked.h"
#include "shared/events/PlantPickedUp.h"

namespace fr {

FR_REGISTER_COMPONENT(PlantInfoDisplay);

void PlantInfoDisplay::Fields(FieldVisitor& v) {
  Field(v, "zwXx", zwXx);
  Field(v, "tuBiao", tuBiao);
  Field(v, "plantNameText", plantNameText);
  Field(v, "healthText", healthText);
  Field(v, "powerText", powerText);
  Field(v, "speedText", speedText);
  Field(v, "baojiText", baojiText);
  Field(v, "xiaoguoText", xiaoguoText);
  Field(v, "gongnText", gongnText);
  Field(v, "healthSlider", healthSlider);
  Field(v, "zbImages", zbImages);
  Field(v, "defaultZbSprite", defaultZbSprite);
  Field(v, "bondsText", bondsText);
  Field(v, "starText", starText);
  Field(v, "sellText", sellText);
  Field(v, "otherPanels", otherPanels);
}

std::string PlantInfoDisplay::Percent(float share) {
  return Format("{0}%", static_cast<double>(std::lround(static_cast<double>(share) * 1000.0)) / 10.0);
}

std::string PlantInfoDisplay::Stars(int star) {
  std::string pips;
  for (int i = 0; i < star; ++i) pips += "★";
  return pips;
}

// A panel counts only when its parents are active too; empty entries are passed over.
bool PlantInfoDisplay::AnotherPanelShown() const {
  return std::any_of(otherPanels.begin(), otherPanels.end(),
                     [](const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); });
}

void PlantInfoDisplay::Methods(MethodBinder& m) {
  m.Method("ChuShou", &PlantInfoDisplay::ChuShou);
  m.Method("XiexiaZb", &PlantInfoDisplay::XiexiaZb);
}

void PlantInfoDisplay::Awake() {
  // A panel that does not get the instance stops here, before subscribing, so it does not answer
  // the board's events.
  if (!ClaimInstance()) return;
  HidePlantInfo();
  // The board's clicks and pick-ups; a panel already being destroyed is no longer the instance.
  BattleEvents& events = BattleEvents::Current();
  events.Subscribe<PlantClicked>(this, [this](const PlantClicked& e) {
    if (!dying()) DisplayPlantInfo(e.plant);
  });
  events.Subscribe<PlantPickedUp>(this, [this](const PlantPickedUp&) {
    if (!dying()) HidePlantInfo();
  });
}

void PlantInfoDisplay::Update() {
  // Comes first, so that a selection dropped here is not refreshed below. open_ stays true after a
  // release has hidden the panel object, so another panel opening later still clears the
  // selection.
  if (open_ && AnotherPanelShown()) HidePlantInfo();
  if (currentSelectedPlant) UpdateHealthUI();
  // The selection stays: a later click on the same plant shows it again, refreshed all along.
  if (open_ && Input::GetMouseButtonUp(0) && zwXx) zwXx->SetActive(false);
}

void PlantInfoDisplay::DisplayPlantInfo(GameObject* plant) {
  if (!plant || plant->destroyPending() || AnotherPanelShown()) return;
  // The references are stored before the fill, because UpdateHealthUI reads the plant and its
  // refund from them. `holder` may be null; the item slots then show the default picture.
  plants.Reset(plant->transform());
  Transform* holder = plants->Find(DragAndDropSystem::kHolderPath);
  fanhuan.Reset(plant->GetComponent<Fanhuan>());
  currentSelectedPlant.Reset(plant->GetComponent<Plantsx>());
  UpdateEquipmentImages(holder);
  UpdateHealthUI();
  EnablePlantInfo();
}

void PlantInfoDisplay::HidePlantInfo() {
  if (zwXx) zwXx->SetActive(false);
  open_ = false;
  currentSelectedPlant.Reset();
  plants.Reset();
  fanhuan.Reset();
}

void PlantInfoDisplay::UpdateEquipmentImages(Transform* zblParent) {
  // With fewer than kMinSlots slots no item picture is touched at all.
  if (zbImages.size() < kMinSlots) return;
  // All slots go back to the default first, or the previous plant's items would stay: a plant with
  // one item and three slots shows one item and two defaults.
  for (const Ref<Image>& slot : zbImages) {
    if (slot) slot->sprite = defaultZbSprite;
  }
  if (!zblParent) return;
  // Items beyond the last slot are not shown: four items and three slots give three pictures.
  const std::size_t shown = std::min(zblParent->children().size(), zbImages.size());
  for (std::size_t i = 0; i < shown; ++i) {
    const Image* picture = zblParent->children()[i]->gameObject()->GetComponent<Image>();
    if (zbImages[i] && picture && picture->sprite) zbImages[i]->sprite = picture->sprite;
  }
}

void PlantInfoDisplay::UpdateHealthUI() {
  Plantsx* plant = currentSelectedPlant.get();
  const PlantHealth* health = plant ? plant->gameObject()->GetComponent<PlantHealth>() : nullptr;
  // Without a plant or its PlantHealth nothing is written, and the panel keeps its last contents.
  if (!health) return;
  if (tuBiao) tuBiao->sprite = plant->targetSprite;
  if (powerText) powerText->text = Format("{0}", plant->attackPower);
  // Attack speed is a share of the plant's base speed, as the items' "攻速" bonuses count it.
  if (speedText) speedText->text = Percent(plant->attackSpeed);
  if (baojiText) baojiText->text = Percent(plant->criticalRate);
  if (xiaoguoText) xiaoguoText->text = Percent(plant->criticalDamageMultiplier);
  if (starText) starText->text = Stars(SjplantManager::GetStarLevel(plant->plantname));
  if (sellText) {
    // No Fanhuan counts as a refund of 0, and the label then names no amount; a refund of 50 reads
    // "出售 (+50)".
    const int sun = fanhuan ? fanhuan->SunBack() : 0;
    sellText->text = sun > 0 ? Format(Shown("出售 (+{0})"), sun) : Shown("出售");
  }
  if (gongnText) gongnText->text = plant->gn;
  if (plantNameText) plantNameText->text = plant->xsname;
  if (healthText) healthText->text = Format("{0}/{1}", health->currentHealth, plant->health);
  if (bondsText) {
    std::string joined;
    // The separator goes in front of a bond once there is text before it, so "a" and "b" give "a |
    // b".
    for (const std::string& bond : plant->bonds) joined += (joined.empty() ? "" : " | ") + bond;
    bondsText->text = plant->bonds.empty() ? Shown("无羁绊") : joined;
  }
  // A plant whose maximum is not positive has no share of it to show: an empty bar, not a NaN.
  if (healthSlider) {
    // Both numbers are cast before dividing, since an integer division would turn 150 of 300 into
    // 0 instead of 0.5.
    healthSlider->SetValue(plant->health > 0 ? static_cast<float>(health->currentHealth) / static_cast<float>(plant->health) : 0.0f);
  }
}

void PlantInfoDisplay::EnablePlantInfo() {
  if (zwXx) zwXx->SetActive(true);
  open_ = true;
}

void PlantInfoDisplay::ChuShou() {
  GameObject* plant = plants ? plants->gameObject() : nullptr;
  if (!plant) {
    Log::Warning("尝试出售未选中的植物！");
    return;
  }
  PlantingSystem* board = PlantingSystem::Instance();
  if (!board) {
    Log::Error("PlantingSystem 实例未初始化。");
    return;
  }
  // A plant a merge has claimed goes into the merge: sold too, it would pay its refund and still count
  // towards the new plant.
  if (board->sjplantManager && board->sjplantManager->IsClaimed(plant)) return;
  // A plant without a refund is still sold, for nothing.
  if (fanhuan) fanhuan->chushou = true;
  // The sold mark has to be set before this call, as the refund depends on it.
  board->DestroyPlant(plant);
  // Drops the references to the plant just removed, so pressing the button again finds no plant
  // and only logs the warning.
  HidePlantInfo();
}

void PlantInfoDisplay::XiexiaZb() {
  // Does nothing without a selection. The selection itself is kept, so the plant can still be sold
  // afterwards.
  if (plants) DragAndDropSystem::OnItemRemovedFromPlant(plants.get());
}

}  // namespace fr
