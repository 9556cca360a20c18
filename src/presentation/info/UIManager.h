#pragma once
// The item tooltip: an item's name, stat text and special-effect text while the pointer rests on it.
// The table of the 24 items is scene data, read into itemTooltips when the manager is created. The same
// panel explains other controls with a title and a text (HoverTooltip).
#include <map>
#include <string>
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/core/Singleton.h"
#include "shared/ItemTooltips.h"

namespace fr {

class UIManager final : public Singleton<UIManager, SingletonLifetime::Component>, public ItemTooltips {
  FR_COMPONENT(UIManager)
 public:
  struct TooltipRow {
    int id = 0;
    std::string name;
    std::string description;
    std::string specialEffect;
    void Fields(FieldVisitor& v) {
      Field(v, "id", id);
      Field(v, "name", name);
      Field(v, "description", description);
      Field(v, "specialEffect", specialEffect);
    }
  };
  struct Tooltip {
    std::string name, description, specialEffect;
  };

  Ref<GameObject> tooltipUI;
  Ref<Text> tooltipNameText;
  Ref<Text> tooltipDescriptionText;
  Ref<Text> tooltipSpecialEffectText;
  std::vector<TooltipRow> tooltipRows;  // the table as content gives it
  std::map<int, Tooltip> itemTooltips;

  void ShowTooltip(int itemID) override;
  void ShowText(const std::string& title, const std::string& text);
  void HideTooltip() override;

  void Fields(FieldVisitor& v) override;
  void Awake() override;

 private:
  void Show(const Tooltip& tooltip);
};

}  // namespace fr
