/*
 * Runs one tooltip panel for items and controls alike. Awake turns the configured rows into a
 * table by item ID; ShowTooltip looks a text up there, ShowText brings its own, and both end in
 * Show. Showing needs the panel and all three texts, while hiding needs only the panel.
 */
#include "presentation/info/UIManager.h"

#include "platform/core/Log.h"
#include "platform/ui/Graphic.h"

namespace fr {

FR_REGISTER_COMPONENT(UIManager);

void UIManager::Fields(FieldVisitor& v) {
  Field(v, "tooltipUI", tooltipUI);
  Field(v, "tooltipNameText", tooltipNameText);
  Field(v, "tooltipDescriptionText", tooltipDescriptionText);
  Field(v, "tooltipSpecialEffectText", tooltipSpecialEffectText);
  Field(v, "tooltipRows", tooltipRows);
}

void UIManager::Awake() {
  // A later manager removes only itself, since its scene object may carry other things; it still hides
  // its panel, which stays with that object.
  if (ClaimInstance()) Provide(this);
  // When two rows share an ID, the later one replaces the earlier.
  for (const TooltipRow& row : tooltipRows) itemTooltips[row.id] = Tooltip{row.name, row.description, row.specialEffect};
  if (!tooltipUI || !tooltipNameText || !tooltipDescriptionText || !tooltipSpecialEffectText) {
    Log::Error("Tooltip UI or Text components are not assigned in the UIManager.");
  }
  if (tooltipUI) tooltipUI->SetActive(false);
}

void UIManager::ShowTooltip(int itemID) {
  // Returns quietly, as Awake has already logged the missing reference.
  if (!tooltipUI || !tooltipNameText || !tooltipDescriptionText || !tooltipSpecialEffectText) return;
  const auto it = itemTooltips.find(itemID);
  if (it == itemTooltips.end()) {
    Log::Warning("没有为物品ID {0} 找到对应的提示文本。", itemID);
    // Hides the panel so that the previous item's text does not stand for an unknown one.
    HideTooltip();
    return;
  }
  Show(it->second);
}

void UIManager::ShowText(const std::string& title, const std::string& text) { Show(Tooltip{title, text, {}}); }

void UIManager::Show(const Tooltip& tooltip) {
  if (!tooltipUI || !tooltipNameText || !tooltipDescriptionText || !tooltipSpecialEffectText) return;
  tooltipUI->SetActive(true);
  tooltipNameText->text = tooltip.name;
  tooltipDescriptionText->text = tooltip.description;
  // Written even when empty, as it is for ShowText; otherwise the last item's special effect would
  // remain under the new text.
  tooltipSpecialEffectText->text = tooltip.specialEffect;
}

void UIManager::HideTooltip() {
  if (tooltipUI) tooltipUI->SetActive(false);
}

}  // namespace fr
