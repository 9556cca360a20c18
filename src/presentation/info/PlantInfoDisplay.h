#pragma once
// The plant info panel: the name, icon, numbers, health, bonds and items of the plant the player clicked
// on the board, with a sell button and a take-off-items button. While a plant is selected its numbers
// are refreshed every frame; any release of the primary button hides the panel object, and the board's
// next click on a plant fills and shows it again.
//
// It ticks before the board: the board selects a plant on a release, and the panel must have hidden
// for that release already, or the click that shows it would hide it in the same frame.
//
// It draws over the HUD, so while one of otherPanels is shown it stays closed rather than lie over that
// panel's buttons. A plant already on its way out (the shovel's) is never shown.
#include <string>
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/core/Singleton.h"

namespace fr {

class Fanhuan;
class Plantsx;

class PlantInfoDisplay final : public Singleton<PlantInfoDisplay> {
  FR_COMPONENT(PlantInfoDisplay)
  FR_EXECUTION_ORDER(-10)
 public:
  static constexpr int kMinSlots = 3;

  Ref<GameObject> zwXx;
  Ref<Image> tuBiao;
  Ref<Text> plantNameText;
  Ref<Text> healthText;
  Ref<Text> powerText;
  Ref<Text> speedText;
  Ref<Text> baojiText;
  Ref<Text> xiaoguoText;
  Ref<Text> gongnText;
  Ref<Slider> healthSlider;
  std::vector<Ref<Image>> zbImages;
  const Sprite* defaultZbSprite = nullptr;
  Ref<Text> bondsText;
  Ref<Text> starText;
  Ref<Text> sellText;  // the sell button's label, with what the sale pays
  std::vector<Ref<GameObject>> otherPanels;

  Ref<Plantsx> currentSelectedPlant;
  Ref<Transform> plants;
  Ref<Fanhuan> fanhuan;

  bool isOpen() const { return open_; }

  // A share (1 = the whole) as a percentage to a tenth: 0.1 -> "10%", 1.075 -> "107.5%".
  static std::string Percent(float share);
  // One "★" a star; nothing for a plant of no known star.
  static std::string Stars(int star);

  void DisplayPlantInfo(GameObject* plant);
  void HidePlantInfo();
  void UpdateEquipmentImages(Transform* zblParent);
  void UpdateHealthUI();
  void EnablePlantInfo();
  // The sell button: the plant is marked sold, so its refund (when it has one) pays, and removed; a plant
  // a running merge has claimed is not sold.
  void ChuShou();
  // The take-off button: the shown plant's items go back to the item area.
  void XiexiaZb();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Awake() override;
  void Update() override;

 private:
  bool AnotherPanelShown() const;
  bool open_ = false;
};

}  // namespace fr
